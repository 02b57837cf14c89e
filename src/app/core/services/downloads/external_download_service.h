#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tessaro {

namespace platform {
class Clipboard;
class UrlOpener;
} // namespace platform

// Hands download links to programs outside the client: the clipboard, the default browser, or an
// external download manager when one is installed (none is looked for on this platform).
class ExternalDownloadService : public QObject {
    Q_OBJECT
public:
    // The external manager's program, or none.
    using Locator = std::function<std::optional<QString>()>;

    ExternalDownloadService(platform::UrlOpener *urlOpener, platform::Clipboard *clipboard, QObject *parent = nullptr);

    // The trimmed link, with "https:" before a "//" one, when it is an http(s) address; else none.
    [[nodiscard]] static std::optional<QString> normalizeUrl(const QString &text);
    // Normalised, unusable ones left out, repeats dropped (the first kept), in the given order.
    [[nodiscard]] static QStringList usableLinks(const QStringList &urls);

    void copyLinks(const QStringList &urls);
    // One after another, a short pause between two.
    QCoro::Task<void> openInBrowser(QStringList urls);
    // Whether the links reached the external manager.
    QCoro::Task<bool> openInExternalManager(QStringList urls);

    void setLocator(Locator locator) { m_locator = std::move(locator); }
    void setBrowserPauseMs(int ms) { m_browserPauseMs = ms; }

private:
    platform::UrlOpener *m_urlOpener;
    platform::Clipboard *m_clipboard;
    Locator m_locator;
    int m_browserPauseMs = 180;
};

} // namespace tessaro
