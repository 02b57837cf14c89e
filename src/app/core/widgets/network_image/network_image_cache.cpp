#include "core/widgets/network_image/network_image_cache.h"

#include "core/utils/web_url.h"
#include "platform/platform_registry.h"

#include <QCoroSignal>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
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
        download->abort();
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
    if (std::optional<ImageBytes> stored = readStored(url))
        co_return *std::move(stored);
    // The transfer is held here: it outlives the cache's own list if the cache goes first.
    const std::shared_ptr<ImageDownload> transfer = download(url);
    if (!transfer->isFinished())
        co_await qCoro(transfer.get(), &ImageDownload::finished);
    co_return transfer->result();
}

void NetworkImageCache::drop(const QString &url)
{
    if (const std::optional<ImageIndexEntry> entry = m_index.find(url))
        forget(*entry);
}

std::optional<ImageBytes> NetworkImageCache::readStored(const QString &url)
{
    const std::optional<ImageIndexEntry> entry = m_index.find(url);
    if (!entry)
        return std::nullopt;
    if (!isOwnFileName(entry->fileName)) {
        m_index.remove(url);
        return std::nullopt;
    }
    QFile file(pathOf(entry->fileName));
    QByteArray data;
    if (file.open(QIODevice::ReadOnly) && file.size() == entry->byteCount)
        data = file.readAll();
    if (data.size() != entry->byteCount || sha256Hex(data) != entry->sha256Hex) {
        forget(*entry);
        return std::nullopt;
    }
    m_index.touch(url);
    return ImageBytes{data, true, {}};
}

std::shared_ptr<ImageDownload> NetworkImageCache::download(const QString &url)
{
    if (const auto running = m_downloads.constFind(url); running != m_downloads.constEnd())
        return *running;
    auto transfer = std::make_shared<ImageDownload>(m_network, QUrl(url), m_limits.download);
    m_downloads.insert(url, transfer);
    // Connected before any waiter, so the picture is stored before they resume: their resumption is
    // queued after this. Stored from the queue too, not at once: many pictures arriving together would
    // otherwise keep their waiters from resuming until the last of them was written.
    connect(transfer.get(), &ImageDownload::finished, this, [this, url, raw = transfer.get()] {
        QMetaObject::invokeMethod(this, [this, url, raw] {
            const auto running = m_downloads.constFind(url);
            if (running == m_downloads.constEnd() || running->get() != raw)
                return;
            if (raw->result().ok())
                store(url, raw->result().data);
            m_downloads.erase(running);
        }, Qt::QueuedConnection);
    });
    return transfer;
}

void NetworkImageCache::store(const QString &url, const QByteArray &data)
{
    const QString name = fileNameFor(url);
    const QString path = pathOf(name);
    // Written beside and renamed over, so a crash leaves the old file or the new one, never half of one.
    // Not synced to the disk: that would hold up the UI thread for every picture, and a file a power
    // cut leaves short fails its digest and is fetched again.
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open() || file.write(data) != data.size() || !file.flush())
        return;
    // Renamed while open: the temporary file's own rename, which keeps it in this folder.
    QFile::remove(path);
    if (!file.rename(path))
        return;
    file.setAutoRemove(false);
    if (!m_index.put({url, name, data.size(), sha256Hex(data)})) {
        QFile::remove(path);
        return;
    }
    m_storedBytes += data.size();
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
