// Downloads one URL with the download manager into a folder and prints the seconds it took, the bytes,
// the CPU seconds the event loop's thread and the whole process spent meanwhile (on a shared machine
// the CPU figures move far less than the time), and the seconds until the first bytes were noticed.
//   download_bench URL FOLDER

#include "core/debug/diagnostics_log.h"
#include "core/services/downloads/download_manager_service.h"
#include "platform/preferences.h"
#include "platform/standard_folders.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

#include <sys/resource.h>

namespace {

// Every folder below one root; no preferences kept.
class Folders final : public tessaro::platform::StandardFolders {
public:
    explicit Folders(QString root) : m_root(std::move(root)) {}
    QString documents() const override { return m_root + QStringLiteral("/Documents"); }
    QString applicationSupport() const override { return m_root + QStringLiteral("/support"); }
    QString temporary() const override { return m_root + QStringLiteral("/tmp"); }
    QString downloads() const override { return m_root + QStringLiteral("/Downloads"); }
    QString cache() const override { return m_root + QStringLiteral("/cache"); }

private:
    QString m_root;
};

class NoPreferences final : public tessaro::platform::Preferences {
public:
    std::optional<QString> string(const QString &) const override { return std::nullopt; }
    bool setString(const QString &, const QString &) override { return false; }
    bool remove(const QString &) override { return false; }
};

double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: download_bench URL FOLDER\n");
        return 2;
    }
    const QString url = QString::fromLocal8Bit(argv[1]);
    Folders folders(QString::fromLocal8Bit(argv[2]));
    // The log stays in the bench's own folder.
    tessaro::DiagnosticsLog::setSupportFolderProvider([&folders] { return folders.applicationSupport(); });
    NoPreferences preferences;
    tessaro::DownloadManagerService manager(&preferences, &folders);
    QElapsedTimer clock;
    double loopCpuAtStart = 0;
    double processCpuAtStart = 0;
    int code = 1;
    double firstBytesSeconds = -1;
    QObject::connect(&manager, &tessaro::DownloadManagerService::changed, &app, [&] {
        const QList<tessaro::DownloadTask> tasks = manager.tasks();
        if (firstBytesSeconds < 0 && !tasks.isEmpty() && tasks.first().receivedBytes > 0)
            firstBytesSeconds = double(clock.nsecsElapsed()) / 1e9;
        if (tasks.isEmpty() || manager.isRunning(tasks.first().id))
            return;
        const tessaro::DownloadTask &task = tasks.first();
        if (task.status == tessaro::DownloadStatus::completed) {
            std::printf("%.3f %lld %.3f %.3f %.3f\n", double(clock.nsecsElapsed()) / 1e9, static_cast<long long>(task.receivedBytes),
                        cpuSeconds(RUSAGE_THREAD) - loopCpuAtStart, cpuSeconds(RUSAGE_SELF) - processCpuAtStart, firstBytesSeconds);
            code = 0;
        } else {
            std::fprintf(stderr, "download ended as %s: %s\n", qPrintable(tessaro::downloadStatusName(task.status)),
                         qPrintable(task.error));
        }
        app.quit();
    });
    QTimer::singleShot(0, &app, [&] {
        loopCpuAtStart = cpuSeconds(RUSAGE_THREAD);
        processCpuAtStart = cpuSeconds(RUSAGE_SELF);
        clock.start();
        manager.enqueue(url, QStringLiteral("bench"), QStringLiteral("bench"), QString(), QString(), 0);
    });
    app.exec();
    return code;
}
