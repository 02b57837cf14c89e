#pragma once

#include "core/services/downloads/download_task.h"

#include <QList>
#include <QString>

namespace tessaro {

// The downloads page's filters, in the order of their buttons.
enum class DownloadFilter { all, active, completed, stopped };

[[nodiscard]] bool passesFilter(const DownloadTask &task, DownloadFilter filter);
[[nodiscard]] QString filterLabel(DownloadFilter filter);

// What a task's card shows, worked out from the task alone.
struct DownloadCard {
    QString id;
    QString title;
    QString quality;
    QString statusWord;
    bool indeterminate = false; // downloading without a byte yet
    double progress = 0;        // 0..1
    bool failed = false;
    QString figures;            // left to right; empty: no line
    QString error;              // shown only for a failed task
    QString mainLabel;
    QString mainAction;         // "open", "pause" or "resume"
    bool canRestart = false;
    QString localPath;

    bool operator==(const DownloadCard &other) const = default;
};

[[nodiscard]] DownloadCard makeDownloadCard(const DownloadTask &task);

// The header's line over all tasks, whatever the filter.
[[nodiscard]] QString downloadsSummary(const QList<DownloadTask> &tasks, double totalSpeedBps);

} // namespace tessaro
