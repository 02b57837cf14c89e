/*
 * Accepts a valid URL only with a host and an http or https scheme, in any letter case.
 */
#include "web_url.h"

namespace tessaro {

bool isWebUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

bool isWebUrl(const QString &text)
{
    return isWebUrl(QUrl(text, QUrl::StrictMode));
}

} // namespace tessaro
