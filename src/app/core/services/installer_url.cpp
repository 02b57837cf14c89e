/*
 * Checks an installer's address before its file type, and gives the text of the first rule broken.
 */
#include "core/services/installer_url.h"

#include <QUrl>

namespace tessaro {

std::optional<QString> installerUrlRefusal(const QString &url, const QString &ownHost)
{
    const QUrl parsed(url, QUrl::StrictMode);
    // An empty ownHost refuses every address, since a URL without a host would otherwise match it.
    const bool ownAddress = parsed.isValid() && parsed.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
        && !ownHost.isEmpty() && parsed.host().toLower() == ownHost.toLower();
    if (!ownAddress)
        return kUpdateAddressInvalid.toString();
    if (!parsed.path().toLower().endsWith(QLatin1String(".dmg")))
        return kUpdateFileTypeInvalid.toString();
    return std::nullopt;
}

} // namespace tessaro
