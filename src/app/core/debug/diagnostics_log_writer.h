#pragma once

#include <QFuture>
#include <QMutex>
#include <QPromise>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QFile;

namespace tessaro {

// Appends entries to "diagnostics.log" in a support folder, one write after the other on a worker
// thread, in the order of the log calls. The first failure to open or write turns it off for good;
// nothing it does ever throws or blocks a caller.
class DiagnosticsLogWriter {
public:
    // The size above which a log left by an earlier run is emptied when it is first opened.
    static constexpr qint64 maxSizeAtOpen = 524288;

    // supportFolder is asked once, on the thread of the first log call; the folder is created when
    // the file is first opened. An empty answer counts as a missing folder.
    explicit DiagnosticsLogWriter(std::function<QString()> supportFolder);
    // Waits for the writes already chained.
    ~DiagnosticsLogWriter();

    DiagnosticsLogWriter(const DiagnosticsLogWriter &) = delete;
    DiagnosticsLogWriter &operator=(const DiagnosticsLogWriter &) = delete;

    // Builds the entry now (its time stamp is the call's time) and answers at once with a future that
    // ends when the entry is on disk or its write failed. Once the writer is off: an already finished
    // future, and nothing is written. Safe to call from any thread.
    QFuture<void> log(const QString &tag, const QString &message);

    [[nodiscard]] bool isOn() const { return m_on.load(); }

private:
    struct Entry {
        QByteArray line;
        std::shared_ptr<QPromise<void>> done;
    };

    // Runs on the pool, one at a time: writes queued entries in order until the queue is empty.
    void drain();
    void write(const QString &folder, const QByteArray &line);
    QFile *openFile(const QString &folder);

    std::function<QString()> m_supportFolder;
    std::atomic<bool> m_on{true};

    QMutex m_queueMutex;
    std::optional<QString> m_folder;
    std::deque<Entry> m_queue;
    bool m_draining = false;

    // Touched only by drain(), which never runs twice at once.
    std::unique_ptr<QFile> m_file;

    QThreadPool m_pool;
};

} // namespace tessaro
