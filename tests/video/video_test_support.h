#pragma once

// What the video tests share: the generated clip, the installed video player, bounded waits on a
// controller's reports and on an engine's reading, and a watch on a file's opens and reads.

#include "platform/linux/linux_platform.h"
#include "platform/linux/mpv_controller.h"

#include <QCoroTask>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtCore/qtestsupport_core.h>

#include <gtest/gtest.h>

#include <array>
#include <exception>
#include <functional>
#include <memory>

#include <sys/inotify.h>
#include <unistd.h>

namespace tessaro::videotest {

// The 5 s, 640 x 360 test picture with a tone, made by the test_media fixture.
inline QString testClip()
{
    return qEnvironmentVariable("TESSARO_TEST_MEDIA") + QStringLiteral("/clip.mp4");
}

// Whether every pixel of the picture has that colour, by default the colour of its first pixel.
inline bool isOneColour(const QImage &picture, QRgb colour)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != colour)
                return false;
        }
    }
    return true;
}

inline bool isOneColour(const QImage &picture)
{
    return isOneColour(picture, picture.pixel(0, 0));
}

// A video item of Tessaro.Platform made from QML, filling the window's content; null, with the test
// failed, when it cannot be made.
inline std::unique_ptr<QQuickItem> videoItemIn(QQmlEngine &qml, QQuickWindow &window)
{
    QQmlComponent component(&qml);
    component.setData("import Tessaro.Platform\nVideoItem {}\n", QUrl(QStringLiteral("qrc:/video-test/Video.qml")));
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
    EXPECT_NE(item, nullptr) << component.errorString().toStdString();
    if (item) {
        item->setParentItem(window.contentItem());
        item->setSize(window.size());
    }
    return item;
}

// What was done to one file since the last look, as inotify reports it.
class FileWatch {
public:
    struct Counts {
        int opened = 0;
        int read = 0;
        int closed = 0;
    };

    explicit FileWatch(const QString &path)
        : m_descriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        EXPECT_GE(inotify_add_watch(m_descriptor, QFile::encodeName(path).constData(), IN_OPEN | IN_ACCESS | IN_CLOSE), 0);
    }
    ~FileWatch() { ::close(m_descriptor); }
    FileWatch(const FileWatch &) = delete;
    FileWatch &operator=(const FileWatch &) = delete;

    // The kernel queues an event as the call happens, so this sees every call made before it.
    Counts take()
    {
        Counts counts;
        alignas(inotify_event) std::array<char, 4096> buffer{};
        for (ssize_t length; (length = ::read(m_descriptor, buffer.data(), buffer.size())) > 0;) {
            for (ssize_t at = 0; at < length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer.data() + at);
                counts.opened += (event->mask & IN_OPEN) ? 1 : 0;
                counts.read += (event->mask & IN_ACCESS) ? 1 : 0;
                counts.closed += (event->mask & IN_CLOSE) ? 1 : 0;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return counts;
    }

private:
    int m_descriptor;
};

// Waits until the engine has read all it means to read ahead of its position: it reads nothing more
// until a seek. False after the limit.
inline bool waitUntilReadAhead(const platform::MpvHandle &engine, int timeoutMs = 10000)
{
    return QTest::qWaitFor([&] {
        char *idle = engine.api().getPropertyString(engine.get(), "demuxer-cache-idle");
        const bool done = idle && qstrcmp(idle, "yes") == 0;
        engine.api().free(idle);
        return done;
    }, timeoutMs);
}

// The platform as the application's entry leaves it: the engine loaded and its video player taken
// from the video output.
class InstalledPlayer {
public:
    InstalledPlayer() { platform.registerInto(registry); }

    // Fails the test when the engine does not load.
    platform::VideoPlayerBackend *load()
    {
        EXPECT_TRUE(registry.mediaEngine->load()) << registry.mediaEngine->loadError().toStdString();
        return &registry.videoOutput->videoPlayer();
    }

    platform::LinuxPlatform platform;
    platform::PlatformRegistry registry;
};

// Runs the event loop until the task ends and raises what it raised. QCoro::waitFor never returns
// when the task throws.
inline void finish(QCoro::Task<void> task)
{
    std::exception_ptr failure;
    QCoro::waitFor([](QCoro::Task<void> awaited, std::exception_ptr &caught) -> QCoro::Task<void> {
        try {
            co_await std::move(awaited);
        } catch (...) {
            caught = std::current_exception();
        }
    }(std::move(task), failure));
    if (failure)
        std::rethrow_exception(failure);
}

// Releases a playing engine and checks that it read nothing more, closed the file, and that the
// handle went away with nothing opened or read after it. `playing` is what the watch saw while it played.
inline void expectReleaseClosesTheFile(FileWatch &watch, const FileWatch::Counts &playing,
                                       const std::weak_ptr<platform::MpvHandle> &instance, QCoro::Task<void> release,
                                       const char *what)
{
    finish(std::move(release));
    const FileWatch::Counts released = watch.take();
    EXPECT_EQ(released.read, 0) << what << " was read again";
    EXPECT_EQ(playing.opened + released.opened, playing.closed + released.closed) << what << " is still open";
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QCoreApplication::sendPostedEvents();
        return instance.expired();
    }, 5000));
    const FileWatch::Counts afterwards = watch.take();
    EXPECT_EQ(afterwards.opened, 0);
    EXPECT_EQ(afterwards.read, 0);
}

inline platform::MpvController *engineSide(platform::VideoController &controller)
{
    return qobject_cast<platform::MpvController *>(controller.videoSource());
}

// Runs the event loop until the condition holds, checking it whenever the controller reports a
// change; false when the deadline passes first.
inline bool waitUntil(platform::MpvController *controller, const std::function<bool()> &condition, int timeoutMs = 15000)
{
    if (condition())
        return true;
    QEventLoop loop;
    const auto check = [&] {
        if (condition())
            loop.quit();
    };
    QObject::connect(controller, &platform::MpvController::positionChanged, &loop, check);
    QObject::connect(controller, &platform::MpvController::endReachedChanged, &loop, check);
    QObject::connect(controller, &platform::MpvController::pausedChanged, &loop, check);
    QObject::connect(controller, &platform::MpvController::failed, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return condition();
}

} // namespace tessaro::videotest
