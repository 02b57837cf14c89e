#include "core/widgets/network_image/network_image_loader.h"

#include "core/widgets/network_image/image_decoding.h"
#include "core/widgets/network_image/network_image_cache.h"

namespace tessaro {

QCoro::Task<LoadedImage> loadNetworkImage(NetworkImageCache &cache, QString url, QSize requestedSize)
{
    ImageBytes bytes = co_await cache.fetch(url);
    for (;;) {
        if (!bytes.ok())
            co_return LoadedImage{{}, bytes.failure};
        QImage image = decodeImage(bytes.data, requestedSize);
        if (!image.isNull())
            co_return LoadedImage{std::move(image), {}};
        cache.drop(url);
        if (!bytes.fromDisk)
            co_return LoadedImage{{}, QStringLiteral("not a picture")};
        bytes = co_await cache.fetch(url);
    }
}

} // namespace tessaro
