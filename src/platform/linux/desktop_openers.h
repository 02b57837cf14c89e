#pragma once

#include "platform/clipboard.h"
#include "platform/file_opener.h"
#include "platform/url_opener.h"

namespace tessaro::platform {

// The desktop's default browser (xdg-open and portals through Qt).
class DesktopUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl &url) override;
};

class DesktopFileOpener final : public FileOpener {
public:
    bool openPath(const QString &localPath) override;
};

class GuiClipboard final : public Clipboard {
public:
    void setText(const QString &text) override;
    [[nodiscard]] QString text() const override;
};

} // namespace tessaro::platform
