#include "core/widgets/network_image/image_index.h"

#include "platform/database.h"
#include "platform/unreadable_file.h"

#include <QFile>

namespace tessaro {

namespace {

// "used" grows by one on every put and touch, so eviction order needs no clock.
const QString kSchema = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS cached_images ("
    " url TEXT PRIMARY KEY NOT NULL,"
    " file_name TEXT NOT NULL,"
    " byte_count INTEGER NOT NULL,"
    " sha256 TEXT NOT NULL,"
    " used INTEGER NOT NULL)");
// The next use and the budget's order read "used" on every put and touch.
const QString kUseIndex = QStringLiteral("CREATE INDEX IF NOT EXISTS cached_images_used ON cached_images (used)");
const QString kNextUse = QStringLiteral("(SELECT COALESCE(MAX(used), 0) + 1 FROM cached_images)");

ImageIndexEntry entryFrom(const QVariantList &row)
{
    return ImageIndexEntry{row.value(0).toString(), row.value(1).toString(), row.value(2).toLongLong(),
                           row.value(3).toString().toLatin1()};
}

std::unique_ptr<platform::DatabaseConnection> openIndex(platform::Database &database, const QString &path)
{
    auto connection = database.open(path);
    // Every hit writes its use; without this each write would wait for the disk on the UI thread.
    // Losing the last writes in a power cut costs at most a download, as files are checked anyway.
    connection->execute(QStringLiteral("PRAGMA journal_mode = WAL"));
    connection->execute(QStringLiteral("PRAGMA synchronous = NORMAL"));
    connection->execute(kSchema);
    connection->execute(kUseIndex);
    return connection;
}

} // namespace

ImageIndex::ImageIndex(platform::Database &database, const QString &path)
{
    try {
        m_connection = openIndex(database, path);
        return;
    } catch (const platform::DatabaseError &error) {
        m_connection.reset();
        if (!error.unreadable())
            return;
    }
    // A damaged file would fail every start, and no picture would be kept again: it goes aside, with
    // the journal that belongs to it, for a new index. The pictures it listed are checked as usual.
    for (const QString &file : {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")}) {
        if (QFile::exists(file))
            platform::setAsideUnreadable(file);
    }
    try {
        m_connection = openIndex(database, path);
    } catch (const platform::DatabaseError &) {
        m_connection.reset();
    }
}

ImageIndex::~ImageIndex() = default;

std::optional<ImageIndexEntry> ImageIndex::find(const QString &url)
{
    const auto found = rows(QStringLiteral("SELECT url, file_name, byte_count, sha256 FROM cached_images WHERE url = ?1"),
                            {url});
    if (found.empty())
        return std::nullopt;
    return entryFrom(found.front());
}

void ImageIndex::touch(const QString &url)
{
    run(QStringLiteral("UPDATE cached_images SET used = %1 WHERE url = ?1").arg(kNextUse), {url});
}

bool ImageIndex::put(const ImageIndexEntry &entry)
{
    if (!m_connection)
        return false;
    try {
        m_connection->execute(
            QStringLiteral("INSERT OR REPLACE INTO cached_images (url, file_name, byte_count, sha256, used)"
                           " VALUES (?1, ?2, ?3, ?4, %1)")
                .arg(kNextUse),
            {entry.url, entry.fileName, entry.byteCount, QString::fromLatin1(entry.sha256Hex)});
        return true;
    } catch (const platform::DatabaseError &) {
        return false;
    }
}

void ImageIndex::remove(const QString &url)
{
    run(QStringLiteral("DELETE FROM cached_images WHERE url = ?1"), {url});
}

std::vector<ImageIndexEntry> ImageIndex::beyondBudget(qint64 maxBytes)
{
    std::vector<ImageIndexEntry> entries;
    const auto found = rows(QStringLiteral("SELECT url, file_name, byte_count, sha256 FROM"
                                           " (SELECT *, SUM(byte_count) OVER (ORDER BY used DESC) AS running"
                                           "  FROM cached_images)"
                                           " WHERE running > ?1"),
                            {maxBytes});
    for (const QVariantList &row : found)
        entries.push_back(entryFrom(row));
    return entries;
}

QStringList ImageIndex::fileNames()
{
    QStringList names;
    for (const QVariantList &row : rows(QStringLiteral("SELECT file_name FROM cached_images"), {}))
        names << row.value(0).toString();
    return names;
}

qint64 ImageIndex::totalBytes()
{
    const auto found = rows(QStringLiteral("SELECT COALESCE(SUM(byte_count), 0) FROM cached_images"), {});
    return found.empty() ? 0 : found.front().value(0).toLongLong();
}

void ImageIndex::run(const QString &sql, const QVariantList &parameters)
{
    if (!m_connection)
        return;
    try {
        m_connection->execute(sql, parameters);
    } catch (const platform::DatabaseError &) {
    }
}

std::vector<QVariantList> ImageIndex::rows(const QString &sql, const QVariantList &parameters)
{
    if (!m_connection)
        return {};
    try {
        return m_connection->query(sql, parameters);
    } catch (const platform::DatabaseError &) {
        return {};
    }
}

} // namespace tessaro
