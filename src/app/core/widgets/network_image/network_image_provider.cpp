#include "core/widgets/network_image/network_image_provider.h"

#include "core/widgets/network_image/network_image_cache.h"
#include "core/widgets/network_image/network_image_response.h"

namespace tessaro {

NetworkImageProvider::NetworkImageProvider(NetworkImageCache *cache)
    : m_cache(cache)
{
}

QQuickImageResponse *NetworkImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    return new NetworkImageResponse(m_cache, urlFromId(id), requestedSize);
}

QUrl NetworkImageProvider::sourceFor(const QString &url)
{
    // Encoded whole, so the URL's own "/", "?", "#" and "%" stay inside the id.
    return QUrl(QStringLiteral("image://%1/%2")
                    .arg(QLatin1String(kId), QString::fromLatin1(QUrl::toPercentEncoding(url))));
}

QString NetworkImageProvider::urlFromId(const QString &id)
{
    // Qt hands the id over partly decoded; what it leaves encoded decodes here.
    return QUrl::fromPercentEncoding(id.toUtf8());
}

} // namespace tessaro
