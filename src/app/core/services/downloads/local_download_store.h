#pragma once

#include "core/services/downloads/download_task.h"

#include <QList>
#include <QString>

namespace tessaro {

// The task list in "download_tasks.json" in the documents folder.
class LocalDownloadStore {
public:
    static constexpr auto kFileName = "download_tasks.json";

    explicit LocalDownloadStore(QString documentsFolder);

    [[nodiscard]] QString filePath() const;
    // The stored list; an empty one when there is none or it does not read. A file that does not read
    // is first kept aside as "download_tasks.json.unreadable", so the next save loses nothing of it.
    [[nodiscard]] QList<DownloadTask> load() const;
    // Replaces the whole file at once (a temporary file renamed over it); false when that failed.
    bool save(const QList<DownloadTask> &tasks) const;

private:
    QString m_folder;
};

} // namespace tessaro
