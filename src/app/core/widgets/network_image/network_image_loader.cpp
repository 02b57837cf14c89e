#include "core/widgets/network_image/network_image_loader.h"

#include "core/widgets/network_image/image_decoding.h"
#include "core/widgets/network_image/network_image_cache.h"
#include "core/widgets/network_image/worker_task.h"

#include <QPointer>

namespace tessaro {

QCoro::Task<LoadedImage> loadNetworkImage(NetworkImageCache &cache, QString url, QSize requestedSize,
                                          std::function<QImage(const QImage &)> shape)
{
    // Its callers let the task run on by itself, so the cache may go while a picture decodes.
    QPointer<NetworkImageCache> guard(&cache);
    ImageBytes bytes = co_await cache.fetch(url);
    for (;;) {
        if (!bytes.ok())
            co_return LoadedImage{{}, bytes.failure, {}};
        // Named, not a temporary of the co_await: GCC 12 ends such temporaries too early.
        auto decode = [data = bytes.data, requestedSize, shape] {
            LoadedImage decoded{decodeImage(data, requestedSize), {}, {}};
            if (shape && !decoded.image.isNull())
                decoded.shaped = shape(decoded.image);
            return decoded;
        };
        QCoro::Task<LoadedImage> decoding = onWorker(std::move(decode));
        LoadedImage loaded = co_await std::move(decoding);
        if (!loaded.image.isNull())
            co_return loaded;
        if (!guard)
            co_return LoadedImage{{}, QStringLiteral("the cache closed"), {}};
        guard->drop(url);
        if (!bytes.fromDisk)
            co_return LoadedImage{{}, QStringLiteral("not a picture"), {}};
        bytes = co_await guard->fetch(url);
    }
}

} // namespace tessaro
