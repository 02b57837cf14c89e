#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace tessaro::platform {
class Database;
} // namespace tessaro::platform

namespace tessaro {

class ImageIndexWriter;

// What the index knows about one cached picture.
struct ImageIndexEntry {
    QString url;
    QString fileName;
    qint64 byteCount = 0;
    QByteArray sha256Hex;
};

// The SQLite index of the cached pictures: which file holds which URL, how long it is, its digest and
// how recently it was used. A file that holds no database, or a damaged one, is moved aside as
// "….unreadable" for a new index. A database that cannot be opened otherwise or fails a statement while
// opening makes the index act as empty: pictures are then fetched again rather than not shown.
//
// The entries are read once, when it opens, and answered from memory; changes go to the file in their
// order on a thread of its own, and closing waits for them. A change the file then refuses is lost to the
// file only: this run still serves the picture, and the next finds it unlisted or its file not as listed,
// and fetches it again.
class ImageIndex {
public:
    ImageIndex(platform::Database &database, const QString &path);
    ~ImageIndex();
    ImageIndex(const ImageIndex &) = delete;
    ImageIndex &operator=(const ImageIndex &) = delete;

    [[nodiscard]] std::optional<ImageIndexEntry> find(const QString &url) const;
    // Marks the entry as the most recently used.
    void touch(const QString &url);
    // Adds or replaces the entry, as the most recently used.
    bool put(const ImageIndexEntry &entry);
    void remove(const QString &url);
    // The entries past the first maxBytes of the most recently used ones, the more recent first.
    [[nodiscard]] std::vector<ImageIndexEntry> beyondBudget(qint64 maxBytes) const;
    [[nodiscard]] QStringList fileNames() const;
    // The bytes of all entries.
    [[nodiscard]] qint64 totalBytes() const { return m_totalBytes; }
    [[nodiscard]] bool isOpen() const { return m_writer != nullptr; }

private:
    struct Kept {
        ImageIndexEntry entry;
        qint64 used = 0;
    };

    void keep(const ImageIndexEntry &entry, qint64 used);
    void forget(const QString &url);

    QHash<QString, Kept> m_entries;
    // "used" and URL of every entry, in order of use. "used" grows by one on every put and touch, so the
    // order needs no clock.
    std::set<std::pair<qint64, QString>> m_byUse;
    qint64 m_lastUse = 0;
    qint64 m_totalBytes = 0;
    std::unique_ptr<ImageIndexWriter> m_writer;
};

} // namespace tessaro
