/*
 * Gives QML an invokable way to the provider's static URL encoding, holding no state.
 */
#include "core/widgets/network_image/network_image_sources.h"

#include "core/widgets/network_image/network_image_provider.h"

namespace tessaro {

QUrl NetworkImageSources::sourceFor(const QString &url) const
{
    return NetworkImageProvider::sourceFor(url);
}

} // namespace tessaro
