/*
 * Asks the user how to download a set of links and then carries out the chosen way. The first
 * coroutine filters the links, opens the sheet and waits for its answer; the second queues the
 * items, hands the links to another program or copies them. Neither relies on the page after the
 * start: both watch the window's services through a QPointer and stop if these are gone after a
 * wait.
 */
#include "app/navigation/download_method_sheet.h"

#include "app/app_services.h"
#include "app/navigation/dialog_answer.h"
#include "app/navigation/route_table.h"
#include "core/debug/diagnostics_log.h"
#include "core/services/downloads/download_manager_service.h"
#include "core/services/downloads/external_download_service.h"
#include "downloads_texts.h"

#include <QPointer>

namespace tessaro {

namespace {

const QString kTag = QStringLiteral("download-ui");

} // namespace

QCoro::Task<void> showDownloadMethodSheet(QObject *pageContext, QList<DownloadJobItem> items, QString subtitle)
{
    // Holds the normalized links in item order; items whose link cannot be normalized are left
    // out.
    QStringList usable;
    for (const DownloadJobItem &item : items) {
        if (const auto url = ExternalDownloadService::normalizeUrl(item.url))
            usable << *url;
    }
    DiagnosticsLog::log(kTag, QStringLiteral("method sheet items=") + QString::number(items.size())
                                  + QStringLiteral(" usableUrls=") + QString::number(usable.size()));
    // The window's services, taken now: the page may be gone once the sheet has closed.
    QPointer<AppServices> services = AppServices::of(pageContext);
    // With nothing usable the sheet is never opened.
    if (usable.isEmpty() || !services)
        co_return;
    QVariantMap arguments;
    arguments.insert(QStringLiteral("subtitle"), subtitle);
    const QVariant chosen
        = co_await services->rootNavigator()->showDialogAndWait(QString::fromLatin1(routes::kDownloadMethodSheet), arguments);
    // Closing the sheet without a choice gives no method, and nothing happens.
    const std::optional<download_method::Method> method = answeredEnum<download_method::Method>(chosen);
    if (!services || !method)
        co_return;
    // Not awaited: the caller hears of the close now, and the hand-off runs on without the page.
    runDownloadMethod(services.data(), *method, std::move(items), std::move(usable));
}

// The lists are taken by value, so they live in the coroutine's own frame after the caller has
// returned.
QCoro::Task<void> runDownloadMethod(AppServices *services, download_method::Method method, QList<DownloadJobItem> items,
                                    QStringList usableUrls)
{
    // The raw pointers below belong to the services, so they may be used after a wait only once
    // this is tested.
    QPointer<AppServices> root(services);
    MessageBars *bars = services->messageBars();
    ExternalDownloadService *external = services->externalDownloads();
    if (method == download_method::Method::Client) {
        DownloadManagerService *downloads = services->downloads();
        int added = 0;
        for (const DownloadJobItem &item : std::as_const(items)) {
            // Normalized again because the queue also needs the item's title, quality and size,
            // which the plain link list lacks.
            const auto url = ExternalDownloadService::normalizeUrl(item.url);
            if (!url)
                continue;
            DiagnosticsLog::log(kTag, QStringLiteral("enqueue ") + DiagnosticsLog::safeUrl(*url));
            co_await downloads->enqueue(*url, item.title, item.quality, item.size, item.mediaId, item.episode);
            if (!root)
                co_return;
            ++added;
        }
        // One item has its own text, three give the number 3 with the plural suffix, and none
        // shows no notice.
        if (added == 1)
            bars->show(downloads::kQueuedOne);
        else if (added > 1)
            bars->show(QString::number(added) + downloads::kQueuedManySuffix);
    } else if (method == download_method::Method::ExternalManager) {
        const bool reached = co_await external->openInExternalManager(usableUrls);
        // Links that reached the external manager need nothing more; otherwise they go to the
        // browser, and the notice follows.
        if (!root || reached)
            co_return;
        co_await external->openInBrowser(usableUrls);
        if (!root)
            co_return;
        bars->show(downloads::kExternalManagerMissing);
    } else if (method == download_method::Method::Browser) {
        co_await external->openInBrowser(usableUrls);
    } else if (method == download_method::Method::Copy) {
        external->copyLinks(usableUrls);
        bars->show(downloads::kCopied);
    }
}

} // namespace tessaro
