#pragma once

#include "core/services/downloads/download_job_item.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

namespace tessaro {

class AppServices;

namespace download_method {
inline constexpr auto kClient = "client";
inline constexpr auto kExternalManager = "externalManager";
inline constexpr auto kBrowser = "browser";
inline constexpr auto kCopy = "copy";
} // namespace download_method

// Offers the ways to get the items' links: the client's own downloads, an external download manager,
// the browser or the clipboard. Completes when the sheet has closed, or at once (showing nothing) when
// no item has a usable link. The chosen way runs after the sheet closed, on the process-wide services,
// and tells of its outcome in the window's message bars. The downloads feature implements it; the pages
// that hand links over know only this.
QCoro::Task<void> showDownloadMethodSheet(QObject *pageContext, QList<DownloadJobItem> items, QString subtitle);

// What a choice of the sheet does; `usableUrls` are the items' normalised links, repeats kept.
QCoro::Task<void> runDownloadMethod(AppServices *services, QString method, QList<DownloadJobItem> items,
                                    QStringList usableUrls);

} // namespace tessaro
