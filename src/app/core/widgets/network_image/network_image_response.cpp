/*
 * Answers one image request on the cache's thread. Loading, failing and cancelling all lead to one
 * settling step, which keeps the first outcome and emits finished() once. Start and cancel arrive
 * as queued calls on that thread, so the state needs no lock.
 */
#include "core/widgets/network_image/network_image_response.h"

#include "core/widgets/network_image/network_image_cache.h"
#include "core/widgets/network_image/network_image_loader.h"

#include <QCoroTask>
#include <QCoreApplication>

namespace tessaro {

NetworkImageResponse::NetworkImageResponse(NetworkImageCache *cache, QString url, QSize requestedSize)
    : m_url(std::move(url))
    , m_requestedSize(requestedSize)
{
    // Without a cache the application's thread takes over, where start() still settles with a
    // failure.
    moveToThread(cache ? cache->thread() : QCoreApplication::instance()->thread());
    QMetaObject::invokeMethod(this, [this, cache] { start(cache); }, Qt::QueuedConnection);
}

QQuickTextureFactory *NetworkImageResponse::textureFactory() const
{
    return QQuickTextureFactory::textureFactoryForImage(m_image);
}

void NetworkImageResponse::cancel()
{
    // From the reader thread: the answer is given on our own.
    QMetaObject::invokeMethod(this, [this] { finish({}, QStringLiteral("cancelled")); }, Qt::QueuedConnection);
}

void NetworkImageResponse::start(NetworkImageCache *cache)
{
    if (m_done)
        return;
    if (!cache) {
        finish({}, QStringLiteral("no network image cache is installed"));
        return;
    }
    // The fetch goes on if this response is deleted meanwhile; its answer then goes nowhere.
    QCoro::connect(loadNetworkImage(*cache, m_url, m_requestedSize), this,
                   [this](LoadedImage loaded) { finish(std::move(loaded.image), std::move(loaded.failure)); });
}

// The first caller wins: after a cancel, the loader's late answer is ignored. The fields are
// filled before the signal, because its receivers may read them at once.
void NetworkImageResponse::finish(QImage image, QString failure)
{
    if (m_done)
        return;
    m_done = true;
    m_image = std::move(image);
    m_failure = std::move(failure);
    emit finished();
}

} // namespace tessaro
