#pragma once

#include "core/services/downloads/download_job_item.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <qqmlregistration.h>

namespace tessaro {

class AppServices;

namespace download_method {
Q_NAMESPACE
QML_NAMED_ELEMENT(DownloadMethod)

// A way the sheet offers.
enum class Method { Client, ExternalManager, Browser, Copy };
Q_ENUM_NS(Method)
} // namespace download_method

// Offers the ways to get the items' links: the client's own downloads, an external download manager,
// the browser or the clipboard. Completes when the sheet has closed, or at once (showing nothing) when
// no item has a usable link. The chosen way runs after the sheet closed, on the process-wide services,
// and tells of its outcome in the window's message bars. The downloads feature implements it; the pages
// that hand links over know only this.
QCoro::Task<void> showDownloadMethodSheet(QObject *pageContext, QList<DownloadJobItem> items, QString subtitle);

// What a choice of the sheet does; `usableUrls` are the items' normalised links, repeats kept.
QCoro::Task<void> runDownloadMethod(AppServices *services, download_method::Method method, QList<DownloadJobItem> items,
                                    QStringList usableUrls);

} // namespace tessaro
