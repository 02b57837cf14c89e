/*
 * Turns the download manager's task list into the cards, summary line and folder path that the
 * page shows, and passes the page's button presses back to the manager. A press does not edit a
 * card: the manager alters the task, its changed signal runs rebuild, and rebuild makes the cards
 * afresh from the current list. Before start is called nothing listens to the manager. The
 * coroutines hold a QPointer to the page and test it after a wait before they use a member again,
 * because the page may be destroyed meanwhile.
 */
#include "desktop_downloads_screen_state.h"

#include "app/app_services.h"
#include "app/navigation/dialog_answer.h"
#include "app/navigation/route_table.h"
#include "core/debug/failure_trace.h"
#include "core/services/downloads/download_manager_service.h"
#include "core/utils/text_rules.h"
#include "downloads_texts.h"
#include "platform/file_opener.h"
#include "platform/platform_registry.h"

#include <QDir>
#include <QFileInfo>

namespace tessaro {

DesktopDownloadsScreenState::DesktopDownloadsScreenState(QObject *parent)
    : ScreenState(parent)
{
    // Without a manager this leaves no cards and the "nothing started" summary, so the properties
    // have usable values before start.
    rebuild();
}

DownloadManagerService *DesktopDownloadsScreenState::manager() const
{
    // Null when there are no services; callers test the result instead of assuming a manager.
    AppServices *root = services();
    return root ? root->downloads() : nullptr;
}

QStringList DesktopDownloadsScreenState::filterLabels() const
{
    return {filterLabel(DownloadFilter::all), filterLabel(DownloadFilter::active), filterLabel(DownloadFilter::completed),
            filterLabel(DownloadFilter::stopped)};
}

void DesktopDownloadsScreenState::start()
{
    DownloadManagerService *downloads = manager();
    // A second call would connect the signal again and rebuild twice for each change. The flag is
    // set only once a manager exists, so a call that came too early can be repeated.
    if (m_started || !downloads)
        return;
    m_started = true;
    // The page is the context: its destruction ends the listening.
    connect(downloads, &DownloadManagerService::changed, this, &DesktopDownloadsScreenState::rebuild);
    load();
}

QCoro::Task<void> DesktopDownloadsScreenState::load()
{
    QPointer<DesktopDownloadsScreenState> self(this);
    try {
        // The coroutine runs at once up to this wait, and start has just checked the manager, so
        // the pointer is valid here.
        co_await manager()->ensureLoaded();
    } catch (const std::exception &caught) {
        // A failed load is only traced; the page then goes on to show whatever tasks and folder
        // the manager reports.
        traceFailure(u"download-ui", u"load", caught);
    }
    if (!self)
        co_return;
    rebuild();
    readFolder();
}

void DesktopDownloadsScreenState::readFolder()
{
    if (DownloadManagerService *downloads = manager()) {
        m_folderPath = downloads->downloadDirectory();
        emit changed();
    }
}

void DesktopDownloadsScreenState::rebuild()
{
    const DownloadManagerService *downloads = manager();
    const QList<DownloadTask> tasks = downloads ? downloads->tasks() : QList<DownloadTask>();
    QList<DownloadCard> visible;
    for (const DownloadTask &task : tasks) {
        if (passesFilter(task, m_filter))
            visible << makeDownloadCard(task);
    }
    // Only the cards are filtered. The summary below takes the full list, so its counts stay the
    // same when the filter changes.
    m_cards.replace(visible);
    m_summary = downloadsSummary(tasks, downloads ? downloads->totalSpeedBps() : 0);
    // Sent last: one signal covers summary, filter and empty, and QML reads them back as soon as
    // it arrives.
    emit changed();
}

void DesktopDownloadsScreenState::chooseFilter(int filter)
{
    // The stopped filter is the last enumerator, so 0 to 3 pass; -1 or 4 keeps the current filter.
    if (filter < 0 || filter > int(DownloadFilter::stopped))
        return;
    m_filter = DownloadFilter(filter);
    rebuild();
}

void DesktopDownloadsScreenState::runMainAction(const QString &id)
{
    DownloadManagerService *downloads = manager();
    // Looked up again by id, since the task may have gone since its card was drawn.
    const auto task = downloads ? downloads->task(id) : std::nullopt;
    if (!task)
        return;
    // The choice follows the task's status at this moment. These groups must match those in
    // makeDownloadCard, or a button would do something other than its label says.
    switch (task->status) {
    case DownloadStatus::completed:
        // The task came from the manager, which needs services, so services() is not null here;
        // the opener itself may be.
        if (platform::FileOpener *opener = services()->platform().fileOpener)
            opener->openPath(task->localPath);
        break;
    case DownloadStatus::downloading:
    case DownloadStatus::queued:
        downloads->pause(id);
        break;
    case DownloadStatus::paused:
    case DownloadStatus::failed:
        downloads->resume(id);
        break;
    }
}

void DesktopDownloadsScreenState::restart(const QString &id)
{
    if (DownloadManagerService *downloads = manager())
        downloads->restart(id);
}

void DesktopDownloadsScreenState::showInFolder(const QString &id)
{
    DownloadManagerService *downloads = manager();
    const auto task = downloads ? downloads->task(id) : std::nullopt;
    // With no file to point at, the download folder is shown instead.
    if (!task || task->localPath.isEmpty()) {
        openFolder();
        return;
    }
    // absolutePath gives the directory that holds the file: "/d/a.mkv" opens "/d".
    if (platform::FileOpener *opener = services()->platform().fileOpener)
        opener->openPath(QFileInfo(task->localPath).absolutePath());
}

void DesktopDownloadsScreenState::openFolder()
{
    // The path stays empty until readFolder has run.
    if (m_folderPath.isEmpty() || !services())
        return;
    // Creates the folder with its missing parents, and does no harm if it is already there.
    QDir().mkpath(m_folderPath);
    if (platform::FileOpener *opener = services()->platform().fileOpener)
        opener->openPath(m_folderPath);
}

void DesktopDownloadsScreenState::askRemove(const QString &id)
{
    DownloadManagerService *downloads = manager();
    if (const auto task = downloads ? downloads->task(id) : std::nullopt)
        confirmRemove(id, task->title);
}

// Both strings are taken by value because the coroutine outlives the caller's references while the
// dialog is open.
QCoro::Task<void> DesktopDownloadsScreenState::confirmRemove(QString id, QString title)
{
    QPointer<DesktopDownloadsScreenState> self(this);
    // The suffix brings the closing quotation mark, so a title X reads «X» followed by the
    // question.
    const QString question = u'«' + title + downloads::kRemoveQuestionSuffix;
    QCoro::Task<QVariant> asking = askDialog(routes::kDownloadDeleteDialog, {{QStringLiteral("text"), question}});
    const QVariant choice = co_await std::move(asking);
    if (!self || !answeredYes(choice))
        co_return;
    if (DownloadManagerService *downloads = manager())
        co_await downloads->remove(id);
}

void DesktopDownloadsScreenState::changeFolder()
{
    askFolder();
}

QCoro::Task<void> DesktopDownloadsScreenState::askFolder()
{
    QPointer<DesktopDownloadsScreenState> self(this);
    QCoro::Task<QVariant> asking = askDialog(routes::kDownloadFolderDialog, {{QStringLiteral("path"), m_folderPath}});
    const QVariant answer = co_await std::move(asking);
    // An answer that is empty or only blanks ends here and leaves the folder as it was.
    const QString path = trimWs(answer.toString());
    if (!self || path.isEmpty())
        co_return;
    bool failed = false;
    try {
        co_await manager()->setDownloadDirectory(path);
    } catch (const std::exception &caught) {
        traceFailure(u"download-ui", u"action", caught);
        // Only noted here, so that the page can be tested before the message is shown.
        failed = true;
    }
    if (!self)
        co_return;
    if (failed) {
        services()->messageBars()->show(downloads::kFolderFailure);
        co_return;
    }
    // Reads the folder back from the manager instead of keeping the typed path, so the page shows
    // what is really in use.
    readFolder();
}

} // namespace tessaro
