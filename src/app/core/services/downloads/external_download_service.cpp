/*
 * Filters download links and passes the usable ones to the clipboard or the browser. Every outlet
 * goes through usableLinks, which in turn relies on normalizeUrl, so they all agree on what counts
 * as a link.
 */
#include "core/services/downloads/external_download_service.h"

#include "core/api/http/precise_wait.h"
#include "core/utils/text_rules.h"
#include "core/utils/web_url.h"
#include "platform/clipboard.h"
#include "platform/url_opener.h"

#include <QUrl>

namespace tessaro {

ExternalDownloadService::ExternalDownloadService(platform::UrlOpener *urlOpener, platform::Clipboard *clipboard,
                                                 QObject *parent)
    : QObject(parent)
    , m_urlOpener(urlOpener)
    , m_clipboard(clipboard)
    , m_locator([] { return std::optional<QString>(); })
{
}

std::optional<QString> ExternalDownloadService::normalizeUrl(const QString &text)
{
    QString link = trimWs(text);
    if (link.isEmpty())
        return std::nullopt;
    // Must come before the check below, which judges the completed link.
    if (link.startsWith(QLatin1String("//")))
        link.prepend(QStringLiteral("https:"));
    // A host is required too: "http:foo" would reach the browser as nothing to download.
    if (!isWebUrl(link))
        return std::nullopt;
    return link;
}

QStringList ExternalDownloadService::usableLinks(const QStringList &urls)
{
    QStringList links;
    for (const QString &url : urls) {
        if (const auto link = normalizeUrl(url); link && !links.contains(*link))
            links << *link;
    }
    return links;
}

void ExternalDownloadService::copyLinks(const QStringList &urls)
{
    const QStringList links = usableLinks(urls);
    if (!links.isEmpty() && m_clipboard)
        m_clipboard->setText(links.join(u'\n'));
}

// The list is taken by value because the coroutine outlives the call's arguments once it suspends;
// a reference could dangle. The object itself must live until the last link is opened.
QCoro::Task<void> ExternalDownloadService::openInBrowser(QStringList urls)
{
    const QStringList links = usableLinks(urls);
    for (qsizetype i = 0; i < links.size(); ++i) {
        // The first link opens at once: three links mean two pauses.
        if (i > 0)
            co_await http::preciseWait(m_browserPauseMs);
        if (m_urlOpener)
            m_urlOpener->openUrl(QUrl(links.at(i)));
    }
}

QCoro::Task<bool> ExternalDownloadService::openInExternalManager(QStringList urls)
{
    // Both paths give false, so a caller can fall back to another outlet.
    if (usableLinks(urls).isEmpty())
        co_return false;
    // No external manager is looked for on this platform; a locator that finds one is still not started.
    (void)m_locator();
    co_return false;
}

} // namespace tessaro
