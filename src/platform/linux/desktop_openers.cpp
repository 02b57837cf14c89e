/*
 * Hands web links, local paths and text to the desktop through Qt's own services.
 */
#include "platform/linux/desktop_openers.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>

namespace tessaro::platform {

bool DesktopUrlOpener::openUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // Only http and https with a host pass, so a mailto: or file: link answers false without
    // reaching the desktop.
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    return QDesktopServices::openUrl(url);
}

bool DesktopFileOpener::openPath(const QString &localPath)
{
    if (localPath.isEmpty() || !QFileInfo::exists(localPath))
        return false;
    // Made absolute because a file URL has no working directory to resolve against.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(localPath).absoluteFilePath()));
}

void GuiClipboard::setText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString GuiClipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}

} // namespace tessaro::platform
