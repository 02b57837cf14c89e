#pragma once

// What the video tests share: the generated clip, the installed video player and a bounded wait on
// a controller's reports.

#include "platform/linux/linux_platform.h"
#include "platform/linux/mpv_controller.h"

#include <QCoroTask>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>

namespace tessaro::videotest {

// The 5 s, 640 x 360 test picture with a tone, made by the test_media fixture.
inline QString testClip()
{
    return qEnvironmentVariable("TESSARO_TEST_MEDIA") + QStringLiteral("/clip.mp4");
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
