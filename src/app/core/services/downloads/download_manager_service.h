#pragma once

#include "core/api/http_types.h"
#include "core/services/downloads/download_http.h"
#include "core/services/downloads/download_task.h"
#include "core/services/downloads/local_download_store.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

#include <memory>

class QNetworkAccessManager;

namespace tessaro {

namespace platform {
class Preferences;
class StandardFolders;
} // namespace platform

// A status other than 200 and 206, with the text the user is shown for it.
class DownloadStatusFailure : public std::runtime_error {
public:
    explicit DownloadStatusFailure(QString message);
    [[nodiscard]] const QString &message() const { return m_message; }

private:
    QString m_message;
};

// The client's own download manager: a list of tasks fetched into the download folder with ranged
// resume and retries, kept across runs in the task file. Nothing starts by itself: tasks are added,
// paused, resumed, restarted and removed by the caller. Listeners hear `changed` after every change.
class DownloadManagerService : public QObject {
    Q_OBJECT
public:
    static constexpr auto kDirectoryKey = "zelvano_download_directory";
    static constexpr auto kLogTag = "download";

    struct Timings {
        DownloadTimeouts timeouts;
        int retryStepMs = 2000;   // retry n waits n times this
        int restartPollMs = 50;
        int noticeMs = 250;       // at most one notice per transfer this often
        int saveMs = 5000;        // at most one save per transfer this often
    };

    DownloadManagerService(platform::Preferences *preferences, platform::StandardFolders *folders, Timings timings,
                           QObject *parent = nullptr);
    DownloadManagerService(platform::Preferences *preferences, platform::StandardFolders *folders,
                           QObject *parent = nullptr);
    ~DownloadManagerService() override;

    // Reads the task file once; a task that was running when the client stopped is paused.
    QCoro::Task<void> ensureLoaded();
    [[nodiscard]] bool isLoaded() const { return m_loaded; }

    // Copies, newest first.
    [[nodiscard]] QList<DownloadTask> tasks() const;
    [[nodiscard]] std::optional<DownloadTask> task(const QString &id) const;
    [[nodiscard]] double totalSpeedBps() const;
    [[nodiscard]] int completedCount() const;
    // Whether a run of the task is reserved or under way.
    [[nodiscard]] bool isRunning(const QString &id) const { return m_runs.contains(id); }

    // Adds one task at the head and starts it; completes once it is listed and saved. Only http(s)
    // links are taken.
    QCoro::Task<void> enqueue(const QString &url, const QString &title, const QString &quality,
                              const QString &sizeLabel, const QString &mediaId, int episode);
    void pause(const QString &id);
    QCoro::Task<void> resume(const QString &id);
    QCoro::Task<void> restart(const QString &id);
    QCoro::Task<void> remove(const QString &id);

    [[nodiscard]] QString downloadDirectory() const;
    // Creates the folder and remembers its absolute path; raises DownloadFileError when either fails.
    QCoro::Task<void> setDownloadDirectory(const QString &path);

    [[nodiscard]] QString taskFilePath() const { return m_store.filePath(); }

signals:
    void changed();

private:
    using TaskPointer = std::shared_ptr<DownloadTask>;

    [[nodiscard]] TaskPointer find(const QString &id) const;
    QString nextId(const QString &quality);
    std::shared_ptr<CancelToken> reserveRun(const QString &id);
    QCoro::Task<void> _startDownload(TaskPointer task, std::shared_ptr<CancelToken> handle);
    QCoro::Task<void> _transfer(DownloadTask &task, std::shared_ptr<CancelToken> handle, QNetworkAccessManager &network);
    QCoro::Task<DownloadResponsePointer> _open(const DownloadTask &task, std::shared_ptr<CancelToken> handle,
                                                         QNetworkAccessManager &network, qint64 offset);
    void applyFailure(DownloadTask &task, const CancelToken &handle, std::exception_ptr failure);
    QCoro::Task<void> wait(int ms);
    void _persist();
    void notify() { emit changed(); }

    platform::Preferences *m_preferences;
    platform::StandardFolders *m_folders;
    Timings m_timings;
    LocalDownloadStore m_store;
    QList<TaskPointer> m_tasks;
    QHash<QString, std::shared_ptr<CancelToken>> m_runs;
    // Stops asked for while a restart waits for the old run to end.
    QSet<QString> m_pendingStops;
    QSet<QString> m_issuedIds;
    qint64 m_lastIdMs = 0;
    bool m_loaded = false;
};

} // namespace tessaro
