#pragma once

#include "core/widgets/network_image/image_bytes.h"
#include "core/widgets/network_image/image_download.h"
#include "core/widgets/network_image/image_index.h"
#include "core/widgets/network_image/image_transfers.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>

#include <memory>
#include <optional>

namespace tessaro::platform {
class Database;
class PlatformRegistry;
} // namespace tessaro::platform

namespace tessaro {

// Where the cache keeps its index and its files.
struct NetworkImageCacheLocation {
    QString indexFile;
    QString filesFolder;
};

struct NetworkImageCacheLimits {
    // Least recently used pictures are removed from the disk beyond this total.
    qint64 diskBudgetBytes = 256 * 1024 * 1024;
    // Fresh pictures waiting to be written hold their bodies; one beyond this total is answered and not
    // stored. As large as the largest picture, which is then stored when nothing else waits.
    qint64 pendingWriteBytes = 32 * 1024 * 1024;
    ImageDownloadLimits download;
};

// The pictures of the image hosts, kept on disk with an SQLite index. A picture is served from disk
// only when its file is whole (the length and digest the index recorded); anything else is dropped and
// fetched again. Only complete downloads are stored. Requests for a URL already on its way share that
// one transfer. Only http and https URLs are fetched.
class NetworkImageCache : public QObject {
    Q_OBJECT

public:
    NetworkImageCache(platform::Database &database, NetworkImageCacheLocation location,
                      NetworkImageCacheLimits limits = {}, QObject *parent = nullptr);
    ~NetworkImageCache() override;

    // Where the composition root puts its cache in each QML engine (core/tv/engine_services.h).
    static constexpr auto kEngineKey = "tessaro.networkImageCache";

    // The application's cache: index in the support folder, files in the cache folder.
    [[nodiscard]] static std::unique_ptr<NetworkImageCache> forApplication(const platform::PlatformRegistry &registry);

    [[nodiscard]] static bool isFetchable(const QString &url);

    // The picture's bytes, from disk or from its host; a fresh download answers as it arrives and is
    // stored after. Files are read, checked and written on the pictures' worker threads. Never raises.
    QCoro::Task<ImageBytes> fetch(QString url);
    // Forgets the stored picture, or the one still being written, for one whose bytes turned out not to be
    // a picture.
    void drop(const QString &url);

private:
    std::shared_ptr<ImageDownload> download(const QString &url);
    // Writes the settled transfer's picture on a worker and records it, unless it was dropped meanwhile.
    void store(const QString &url, const std::shared_ptr<ImageDownload> &transfer);
    void record(const ImageIndexEntry &entry);
    void forget(const ImageIndexEntry &entry);
    void removeStrayFiles();
    [[nodiscard]] QString pathOf(const QString &fileName) const;

    NetworkImageCacheLocation m_location;
    NetworkImageCacheLimits m_limits;
    ImageIndex m_index;
    ImageTransfers m_transfers;
    QHash<QString, std::shared_ptr<ImageDownload>> m_downloads;
    // The bytes the index lists; counts an entry replaced in place twice until the next budget check.
    qint64 m_storedBytes = 0;
    // The bodies of the fresh pictures waiting to be written.
    qint64 m_pendingWriteBytes = 0;
};

} // namespace tessaro
