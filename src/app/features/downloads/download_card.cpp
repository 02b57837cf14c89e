/*
 * Works out what the downloads page says about tasks, without keeping any state: whether a task
 * passes a filter, what its card shows, and the summary line over the whole list. The task's
 * status decides the filter group, the wording and the main action, while its byte counts,
 * progress and speed only fill the line of figures. The grouping of statuses is repeated in these
 * functions, so a change to one must be carried to the others.
 */
#include "download_card.h"

#include "core/services/downloads/download_texts.h"
#include "downloads_texts.h"

#include <algorithm>

namespace tessaro {

namespace {

using download_texts::formatBytes;

constexpr auto kSeparator = u"  •  ";

} // namespace

bool passesFilter(const DownloadTask &task, DownloadFilter filter)
{
    // There is no default case, so a compiler's switch warning can point out a filter that was
    // added but not handled. The return after the switch serves values outside the enum.
    switch (filter) {
    case DownloadFilter::all:
        return true;
    // Queued goes with downloading here, and failed goes with paused below, so a task in one of
    // these five states passes exactly one filter besides all.
    case DownloadFilter::active:
        return task.status == DownloadStatus::downloading || task.status == DownloadStatus::queued;
    case DownloadFilter::completed:
        return task.status == DownloadStatus::completed;
    case DownloadFilter::stopped:
        return task.status == DownloadStatus::paused || task.status == DownloadStatus::failed;
    }
    return false;
}

QString filterLabel(DownloadFilter filter)
{
    switch (filter) {
    case DownloadFilter::all: return downloads::kAll;
    case DownloadFilter::active: return downloads::kDownloading;
    case DownloadFilter::completed: return downloads::kDownloaded;
    case DownloadFilter::stopped: return downloads::kStopped;
    }
    return {};
}

DownloadCard makeDownloadCard(const DownloadTask &task)
{
    DownloadCard card;
    card.id = task.id;
    card.title = task.title;
    card.quality = task.quality;
    card.localPath = task.localPath;
    card.failed = task.status == DownloadStatus::failed;
    // Before the first byte there is no meaningful fraction to draw.
    card.indeterminate = task.status == DownloadStatus::downloading && task.receivedBytes <= 0;
    // Keeps the bar within its range: 1.02 becomes 1.0.
    card.progress = std::clamp(task.progress, 0.0, 1.0);
    // An error text on a task in another state is not passed on to the card.
    if (card.failed)
        card.error = task.error;

    // Collects the figures in display order; if nothing is added, the joined line is empty.
    QStringList parts;
    switch (task.status) {
    case DownloadStatus::completed:
        card.statusWord = downloads::kDownloaded;
        card.mainLabel = downloads::kOpenFile;
        card.mainAction = QStringLiteral("open");
        // A total below 1 counts as unknown, and the bytes received stand in for it.
        parts << formatBytes(double(task.totalBytes >= 1 ? task.totalBytes : task.receivedBytes));
        break;
    case DownloadStatus::downloading:
    case DownloadStatus::queued:
        card.statusWord = downloads::kDownloading;
        card.mainLabel = downloads::kPause;
        card.mainAction = QStringLiteral("pause");
        break;
    // A failed task shares the resume action with a paused one, and only these two can be
    // restarted; they differ in the status word.
    case DownloadStatus::paused:
    case DownloadStatus::failed:
        card.statusWord = task.status == DownloadStatus::paused ? downloads::kStopped : downloads::kFailed;
        card.mainLabel = downloads::kResume;
        card.mainAction = QStringLiteral("resume");
        card.canRestart = true;
        break;
    }
    if (task.status != DownloadStatus::completed) {
        const qint64 expected = task.expectedBytes();
        if (expected >= 1) {
            // A progress of 0.4567 gives "45.7%"; the clamp keeps an overshoot at "100.0%".
            parts << QString::number(std::clamp(task.progress * 100, 0.0, 100.0), 'f', 1) + u'%';
            parts << formatBytes(double(task.receivedBytes)) + QStringLiteral(" / ") + formatBytes(double(expected));
        } else if (task.receivedBytes > 0) {
            // With no expected size there is no percentage, only the amount so far, and nothing at
            // all before the first byte.
            parts << formatBytes(double(task.receivedBytes));
        }
        if (task.status == DownloadStatus::downloading) {
            // Less than one byte per second is shown as connecting instead of as a speed.
            parts << (task.speedBps >= 1 ? download_texts::formatSpeed(task.speedBps) : downloads::kConnecting);
            if (const auto eta = task.etaSeconds())
                parts << download_texts::formatEta(double(*eta)) + downloads::kRemainingSuffix;
        } else if (task.status == DownloadStatus::queued) {
            parts << downloads::kQueued;
        }
    }
    card.figures = parts.join(QString::fromUtf16(kSeparator));
    return card;
}

QString downloadsSummary(const QList<DownloadTask> &tasks, double totalSpeedBps)
{
    if (tasks.isEmpty())
        return downloads::kNothingStarted;
    const auto count = [&](auto wanted) { return std::count_if(tasks.cbegin(), tasks.cend(), wanted); };
    const qsizetype completed = count([](const DownloadTask &task) { return task.status == DownloadStatus::completed; });
    // The same pair as in the stopped filter. With 2 completed, 1 paused, 1 failed and 1
    // downloading task, the line says 2 and 2; the running one is in neither count.
    const qsizetype stopped = count([](const DownloadTask &task) {
        return task.status == DownloadStatus::paused || task.status == DownloadStatus::failed;
    });
    QString line = QString::number(completed) + downloads::kCompletedInfix + QString::number(stopped)
        + downloads::kStoppedSuffix;
    // Below one byte per second the speed part is left out, and the line ends after the stopped
    // count.
    if (totalSpeedBps >= 1)
        // A left-to-right mark keeps "685 KB/s" in its order inside the right-to-left line.
        line += downloads::kTotalSpeedInfix + QChar(0x200E) + download_texts::formatSpeed(totalSpeedBps);
    return line;
}

} // namespace tessaro
