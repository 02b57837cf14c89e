#pragma once

#include <QUrl>

namespace tessaro::platform {

// Opens a link in the user's browser. Only http and https links are opened; anything else is refused
// with false.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool openUrl(const QUrl &url) = 0;
};

} // namespace tessaro::platform
