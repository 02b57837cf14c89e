#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace tessaro::platform {
class Database;
class DatabaseConnection;
} // namespace tessaro::platform

namespace tessaro {

// What the index knows about one cached picture.
struct ImageIndexEntry {
    QString url;
    QString fileName;
    qint64 byteCount = 0;
    QByteArray sha256Hex;
};

// The SQLite index of the cached pictures: which file holds which URL, how long it is, its digest and
// how recently it was used. A file that holds no database, or a damaged one, is moved aside as
// "….unreadable" for a new index. A database that cannot be opened otherwise or fails a statement makes
// the index act as empty: pictures are then fetched again rather than not shown.
class ImageIndex {
public:
    ImageIndex(platform::Database &database, const QString &path);
    ~ImageIndex();
    ImageIndex(const ImageIndex &) = delete;
    ImageIndex &operator=(const ImageIndex &) = delete;

    [[nodiscard]] std::optional<ImageIndexEntry> find(const QString &url);
    // Marks the entry as the most recently used.
    void touch(const QString &url);
    // Adds or replaces the entry, as the most recently used.
    bool put(const ImageIndexEntry &entry);
    void remove(const QString &url);
    // The entries past the first maxBytes of the most recently used ones.
    [[nodiscard]] std::vector<ImageIndexEntry> beyondBudget(qint64 maxBytes);
    [[nodiscard]] QStringList fileNames();
    // The bytes of all entries.
    [[nodiscard]] qint64 totalBytes();
    [[nodiscard]] bool isOpen() const { return m_connection != nullptr; }

private:
    void run(const QString &sql, const QVariantList &parameters);
    [[nodiscard]] std::vector<QVariantList> rows(const QString &sql, const QVariantList &parameters);

    std::unique_ptr<platform::DatabaseConnection> m_connection;
};

} // namespace tessaro
