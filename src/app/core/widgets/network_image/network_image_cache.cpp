#include "core/widgets/network_image/network_image_cache.h"

#include "core/utils/web_url.h"
#include "core/widgets/network_image/worker_task.h"
#include "platform/platform_registry.h"

#include <QCoroSignal>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>

namespace tessaro {

namespace {

QByteArray sha256Hex(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

// Stored names are made here and nowhere else; a name of any other shape read from the index is
// never used as a path.
QString fileNameFor(const QString &url)
{
    return QString::fromLatin1(sha256Hex(url.toUtf8()).left(40));
}

bool isOwnFileName(const QString &name)
{
    static const QRegularExpression shape(QStringLiteral("^[0-9a-f]{40}$"));
    return shape.match(name).hasMatch();
}

// The stored file's bytes when they are the length and digest the index recorded. Runs on a worker.
std::optional<QByteArray> readWhole(const QString &path, qint64 byteCount, const QByteArray &digest)
{
    QFile file(path);
    QByteArray data;
    if (file.open(QIODevice::ReadOnly) && file.size() == byteCount)
        data = file.readAll();
    if (data.size() != byteCount || sha256Hex(data) != digest)
        return std::nullopt;
    return data;
}

// Writes `data` as the file at `path` and answers its digest; empty when it could not be written. Runs
// on a worker. Written beside and renamed over, so a crash leaves the old file or the new one, never
// half of one. Not synced to the disk: a file a power cut leaves short fails its digest and is fetched
// again.
QByteArray writeWhole(const QString &path, const QByteArray &data)
{
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open() || file.write(data) != data.size() || !file.flush())
        return {};
    // Renamed while open: the temporary file's own rename, which keeps it in this folder.
    QFile::remove(path);
    if (!file.rename(path))
        return {};
    file.setAutoRemove(false);
    return sha256Hex(data);
}

} // namespace

NetworkImageCache::NetworkImageCache(platform::Database &database, NetworkImageCacheLocation location,
                                     NetworkImageCacheLimits limits, QObject *parent)
    : QObject(parent)
    , m_location(std::move(location))
    , m_limits(limits)
    , m_index(database, m_location.indexFile)
{
    QDir().mkpath(m_location.filesFolder);
    removeStrayFiles();
    m_storedBytes = m_index.totalBytes();
}

NetworkImageCache::~NetworkImageCache()
{
    // Whoever still waits gets a failure instead of waiting forever.
    const auto running = std::exchange(m_downloads, {});
    for (const auto &download : running)
        download->fail(QStringLiteral("the cache closed"));
}

std::unique_ptr<NetworkImageCache> NetworkImageCache::forApplication(const platform::PlatformRegistry &registry)
{
    const platform::StandardFolders &folders = *registry.standardFolders;
    return std::make_unique<NetworkImageCache>(
        *registry.database,
        NetworkImageCacheLocation{folders.applicationSupport() + QStringLiteral("/image_cache.sqlite"),
                                  folders.cache() + QStringLiteral("/images")});
}

bool NetworkImageCache::isFetchable(const QString &url)
{
    return isWebUrl(QUrl(url));
}

QCoro::Task<ImageBytes> NetworkImageCache::fetch(QString url)
{
    if (!isFetchable(url))
        co_return ImageBytes::failed(QStringLiteral("not an http or https URL"));
    QPointer<NetworkImageCache> self(this);
    if (const std::optional<ImageIndexEntry> entry = m_index.find(url)) {
        std::optional<QByteArray> data;
        // Reading and checking a file is no work for the UI thread: a start with a full cache reads
        // every picture on the screen at once.
        if (isOwnFileName(entry->fileName)) {
            auto reading = [path = pathOf(entry->fileName), count = entry->byteCount, digest = entry->sha256Hex] {
                return readWhole(path, count, digest);
            };
            QCoro::Task<std::optional<QByteArray>> read = onWorker(std::move(reading));
            data = co_await std::move(read);
        }
        if (!self)
            co_return ImageBytes::failed(QStringLiteral("the cache closed"));
        if (data) {
            m_index.touch(url);
            co_return ImageBytes{*std::move(data), true, {}};
        }
        forget(*entry);
    }
    // The transfer is held here: it outlives the cache's own list if the cache goes first.
    const std::shared_ptr<ImageDownload> transfer = download(url);
    if (!transfer->isSettled())
        co_await qCoro(transfer.get(), &ImageDownload::settled);
    co_return transfer->result();
}

void NetworkImageCache::drop(const QString &url)
{
    if (const std::optional<ImageIndexEntry> entry = m_index.find(url))
        forget(*entry);
    // A fresh picture still being written is then not recorded.
    if (const auto writing = m_downloads.constFind(url); writing != m_downloads.constEnd() && (*writing)->isSettled())
        m_downloads.erase(writing);
}

std::shared_ptr<ImageDownload> NetworkImageCache::download(const QString &url)
{
    if (const auto running = m_downloads.constFind(url); running != m_downloads.constEnd())
        return *running;
    auto transfer = std::make_shared<ImageDownload>(m_transfers, QUrl(url), m_limits.download);
    m_downloads.insert(url, transfer);
    // Its waiters resume as it arrives, before it is written: the write would hold a picture on the screen
    // behind the files of every picture that came before it. It stays listed until it is recorded, so a
    // picture asked for again meanwhile shares these bytes. Written by a worker, from the queue, so that
    // many pictures arriving together do not keep the UI thread.
    connect(transfer.get(), &ImageDownload::finished, this, [this, url, raw = transfer.get()] {
        QMetaObject::invokeMethod(this, [this, url, raw] {
            const auto running = m_downloads.constFind(url);
            if (running == m_downloads.constEnd() || running->get() != raw)
                return;
            if (raw->result().ok()) {
                const std::shared_ptr<ImageDownload> arrived = *running;
                arrived->settle();
                store(url, arrived);
                return;
            }
            const std::shared_ptr<ImageDownload> failed = *running;
            m_downloads.erase(running);
            failed->settle();
        }, Qt::QueuedConnection);
    });
    return transfer;
}

void NetworkImageCache::store(const QString &url, const std::shared_ptr<ImageDownload> &transfer)
{
    const qint64 size = transfer->result().data.size();
    // Reads keep the workers before writes, so under steady reads writes pile up: beyond the budget the
    // picture is not stored. Its waiters have it; asked for again, it comes from its host.
    if (m_pendingWriteBytes + size > m_limits.pendingWriteBytes) {
        m_downloads.remove(url);
        return;
    }
    m_pendingWriteBytes += size;
    const QString name = fileNameFor(url);
    auto writing = [path = pathOf(name), data = transfer->result().data] { return writeWhole(path, data); };
    // Behind the pictures waiting to be read or decoded: nobody waits for a write.
    QCoro::connect(onWorker(std::move(writing), -1), this, [this, url, name, transfer, size](const QByteArray &digest) {
        m_pendingWriteBytes -= size;
        const bool current = m_downloads.value(url) == transfer;
        if (current)
            m_downloads.remove(url);
        if (digest.isEmpty())
            return;
        if (current)
            record({url, name, transfer->result().data.size(), digest});
        // Dropped while written (not a picture): the file goes, unless a newer copy has come since.
        else if (!m_downloads.contains(url) && !m_index.find(url))
            QFile::remove(pathOf(name));
    });
}

void NetworkImageCache::record(const ImageIndexEntry &entry)
{
    if (!m_index.put(entry)) {
        QFile::remove(pathOf(entry.fileName));
        return;
    }
    m_storedBytes += entry.byteCount;
    // The index is asked for the entries beyond the budget only once the total is past it.
    if (m_storedBytes <= m_limits.diskBudgetBytes)
        return;
    for (const ImageIndexEntry &old : m_index.beyondBudget(m_limits.diskBudgetBytes))
        forget(old);
    m_storedBytes = m_index.totalBytes();
}

void NetworkImageCache::forget(const ImageIndexEntry &entry)
{
    m_index.remove(entry.url);
    m_storedBytes -= entry.byteCount;
    if (isOwnFileName(entry.fileName))
        QFile::remove(pathOf(entry.fileName));
}

void NetworkImageCache::removeStrayFiles()
{
    // Our files the index does not name: a crash between writing a file and recording it, or the
    // temporary file of an interrupted write ("<name>.XXXXXX"). Anything else in the folder is left alone.
    if (!m_index.isOpen())
        return;
    const QStringList names = m_index.fileNames();
    const QSet<QString> known(names.cbegin(), names.cend());
    const QDir folder(m_location.filesFolder);
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (!known.contains(name) && isOwnFileName(name.left(40)))
            QFile::remove(folder.filePath(name));
    }
}

QString NetworkImageCache::pathOf(const QString &fileName) const
{
    return m_location.filesFolder + u'/' + fileName;
}

} // namespace tessaro
