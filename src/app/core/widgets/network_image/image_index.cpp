/*
 * Answers lookups from a hash loaded at opening and mirrors changes to SQLite through the writer.
 * The constructor reads the rows, fills the hash and the use order through keep, then hands the
 * connection over. From then on put, touch and remove change memory first and queue the matching
 * statement. Entries come and go through keep and forget, so that the hash, the use order and the
 * byte total agree.
 */
#include "core/widgets/network_image/image_index.h"

#include "core/widgets/network_image/image_index_writer.h"
#include "platform/database.h"
#include "platform/unreadable_file.h"

#include <QFile>

namespace tessaro {

namespace {

const QString kSchema = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS cached_images ("
    " url TEXT PRIMARY KEY NOT NULL,"
    " file_name TEXT NOT NULL,"
    " byte_count INTEGER NOT NULL,"
    " sha256 TEXT NOT NULL,"
    " used INTEGER NOT NULL)");
const QString kUseIndex = QStringLiteral("CREATE INDEX IF NOT EXISTS cached_images_used ON cached_images (used)");

struct Opened {
    std::unique_ptr<platform::DatabaseConnection> connection;
    std::vector<QVariantList> rows;
};

Opened openIndex(platform::Database &database, const QString &path)
{
    Opened opened{database.open(path), {}};
    platform::DatabaseConnection &connection = *opened.connection;
    // Every hit writes its use; WAL without a sync on each commit keeps the writer from waiting for the
    // disk. Losing the last writes in a power cut costs at most a download, as files are checked anyway.
    connection.execute(QStringLiteral("PRAGMA journal_mode = WAL"));
    connection.execute(QStringLiteral("PRAGMA synchronous = NORMAL"));
    connection.execute(kSchema);
    connection.execute(kUseIndex);
    opened.rows = connection.query(QStringLiteral("SELECT url, file_name, byte_count, sha256, used FROM cached_images"));
    return opened;
}

// Sets unreadable only on a failure. By then the exception has destroyed the connection made in
// openIndex, before the caller moves the file.
std::optional<Opened> tryOpen(platform::Database &database, const QString &path, bool &unreadable)
{
    try {
        return openIndex(database, path);
    } catch (const platform::DatabaseError &error) {
        unreadable = error.unreadable();
        return std::nullopt;
    }
}

} // namespace

ImageIndex::ImageIndex(platform::Database &database, const QString &path)
{
    bool unreadable = false;
    std::optional<Opened> opened = tryOpen(database, path, unreadable);
    if (!opened && unreadable) {
        // A damaged file would fail every start, and no picture would be kept again: it goes aside, with
        // the journal that belongs to it, for a new index. The pictures it listed are checked as usual.
        for (const QString &file : {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")}) {
            if (QFile::exists(file))
                platform::setAsideUnreadable(file);
        }
        opened = tryOpen(database, path, unreadable);
    }
    // No rows were kept and m_writer stays null: find answers nothing, put returns false, and
    // touch and remove return before they reach the writer.
    if (!opened)
        return;
    for (const QVariantList &row : opened->rows) {
        const qint64 used = row.value(4).toLongLong();
        keep({row.value(0).toString(), row.value(1).toString(), row.value(2).toLongLong(), row.value(3).toString().toLatin1()},
             used);
        // New uses are numbered on from the highest stored one, so pictures used in this run sort
        // after those of earlier runs.
        m_lastUse = std::max(m_lastUse, used);
    }
    m_writer = std::make_unique<ImageIndexWriter>(std::move(opened->connection));
}

ImageIndex::~ImageIndex() = default;

std::optional<ImageIndexEntry> ImageIndex::find(const QString &url) const
{
    const auto found = m_entries.constFind(url);
    if (found == m_entries.constEnd())
        return std::nullopt;
    return found->entry;
}

void ImageIndex::touch(const QString &url)
{
    const auto found = m_entries.find(url);
    if (found == m_entries.end())
        return;
    // The set is ordered by the old number, so the pair has to go before used changes; otherwise a
    // stale pair would stay and beyondBudget would meet the URL twice.
    m_byUse.erase({found->used, url});
    found->used = ++m_lastUse;
    m_byUse.emplace(found->used, url);
    m_writer->run(QStringLiteral("UPDATE cached_images SET used = ?2 WHERE url = ?1"), {url, m_lastUse});
}

bool ImageIndex::put(const ImageIndexEntry &entry)
{
    if (!m_writer)
        return false;
    keep(entry, ++m_lastUse);
    m_writer->run(QStringLiteral("INSERT OR REPLACE INTO cached_images (url, file_name, byte_count, sha256, used)"
                                 " VALUES (?1, ?2, ?3, ?4, ?5)"),
                  {entry.url, entry.fileName, entry.byteCount, QString::fromLatin1(entry.sha256Hex), m_lastUse});
    return true;
}

void ImageIndex::remove(const QString &url)
{
    if (!m_entries.contains(url))
        return;
    forget(url);
    m_writer->run(QStringLiteral("DELETE FROM cached_images WHERE url = ?1"), {url});
}

std::vector<ImageIndexEntry> ImageIndex::beyondBudget(qint64 maxBytes) const
{
    std::vector<ImageIndexEntry> entries;
    qint64 running = 0;
    // Walks from the newest use back and keeps adding after the limit is passed. With maxBytes 100
    // and sizes 60, 50, 30 from newest to oldest, running is 60, 110, 140, so the last two are
    // returned, although the 30 would have fit beside the 60.
    for (auto use = m_byUse.crbegin(); use != m_byUse.crend(); ++use) {
        const ImageIndexEntry &entry = m_entries.constFind(use->second)->entry;
        running += entry.byteCount;
        if (running > maxBytes)
            entries.push_back(entry);
    }
    return entries;
}

QStringList ImageIndex::fileNames() const
{
    QStringList names;
    names.reserve(m_entries.size());
    for (const Kept &kept : m_entries)
        names << kept.entry.fileName;
    return names;
}

void ImageIndex::keep(const ImageIndexEntry &entry, qint64 used)
{
    // Replacing a URL first takes out its old pair and bytes: 500 bytes replaced by 300 lower the
    // total by 200. For a new URL this does nothing.
    forget(entry.url);
    m_entries.insert(entry.url, {entry, used});
    m_byUse.emplace(used, entry.url);
    m_totalBytes += entry.byteCount;
}

// Changes memory only; remove queues the DELETE. The hash entry goes last because its number and
// size are still read through found.
void ImageIndex::forget(const QString &url)
{
    const auto found = m_entries.constFind(url);
    if (found == m_entries.constEnd())
        return;
    m_byUse.erase({found->used, url});
    m_totalBytes -= found->entry.byteCount;
    m_entries.erase(found);
}

} // namespace tessaro
