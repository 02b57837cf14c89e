/*
 * Stands in for the video player and records what is asked of it. The player hands each new
 * controller a copy of its script and a share of one call list, so a test steers the controllers
 * through the script and reads the list afterwards. The tasks start running when they are called,
 * so a call is in the list by the time it returns.
 */
#pragma once

// A simple video player whose controllers play nothing but report what they were asked, for the views
// that show the brand clip in offscreen tests (the media engine draws only under a real display).

#include "platform/video_player.h"

#include <QCoroFuture>
#include <QFuture>
#include <QPromise>
#include <QStringList>

#include <memory>

namespace tessaro::testing {

struct VideoScript {
    QSize size{640, 360};
    // When set, initialize() fails with this text.
    QString failure;
    // initialize() waits until the controller is released.
    bool holdInitialize = false;
};

class FakeVideoController final : public platform::VideoController {
public:
    // The script is copied, so later changes to the player's script reach only controllers made
    // after them.
    FakeVideoController(std::shared_ptr<QStringList> calls, VideoScript script)
        : m_calls(std::move(calls))
        , m_script(std::move(script))
    {
    }
    ~FakeVideoController() override { *m_calls << QStringLiteral("destroyed"); }

    QCoro::Task<void> initialize() override
    {
        *m_calls << QStringLiteral("initialize");
        if (m_script.holdInitialize) {
            // The promise has to be started before anyone waits on it; release() finishes it.
            m_gate.start();
            const QFuture<void> opened = m_gate.future();
            co_await opened;
        }
        // The release is checked before the scripted failure, so a controller released while held
        // reports that even when a failure is set.
        if (m_released)
            throw platform::VideoError("released while opening");
        if (!m_script.failure.isEmpty())
            throw platform::VideoError(m_script.failure.toStdString());
        m_initialized = true;
    }
    [[nodiscard]] bool isInitialized() const override { return m_initialized && !m_released; }
    // The size stays known after a release, although isInitialized() is false by then.
    [[nodiscard]] QSize size() const override { return m_initialized ? m_script.size : QSize(); }
    QCoro::Task<void> setLooping(bool looping) override
    {
        *m_calls << (looping ? QStringLiteral("looping on") : QStringLiteral("looping off"));
        co_return;
    }
    QCoro::Task<void> setVolume(double volume) override
    {
        *m_calls << QStringLiteral("volume %1").arg(volume);
        co_return;
    }
    QCoro::Task<void> play() override
    {
        *m_calls << QStringLiteral("play");
        co_return;
    }
    QCoro::Task<void> pause() override
    {
        *m_calls << QStringLiteral("pause");
        co_return;
    }
    QCoro::Task<void> release() override
    {
        *m_calls << QStringLiteral("release");
        // Set before the gate opens, so that initialize() sees the release when it goes on and
        // does not end as initialized.
        m_released = true;
        // The check lets a second release() pass without finishing the promise again.
        if (m_script.holdInitialize && !m_gate.future().isFinished())
            m_gate.finish();
        co_return;
    }
    [[nodiscard]] QObject *videoSource() override { return nullptr; }

private:
    // Shared ownership lets a controller that outlives the player still write "destroyed".
    std::shared_ptr<QStringList> m_calls;
    VideoScript m_script;
    QPromise<void> m_gate;
    bool m_initialized = false;
    bool m_released = false;
};

class FakeVideoPlayer final : public platform::VideoPlayerBackend {
public:
    VideoScript script;
    QStringList assets;
    // Every controller's calls, in order, with "destroyed" when one is deleted.
    std::shared_ptr<QStringList> calls = std::make_shared<QStringList>();

    [[nodiscard]] QString backendName() const override { return QStringLiteral("fake"); }
    [[nodiscard]] bool canPlay() const override { return true; }
    [[nodiscard]] std::unique_ptr<platform::VideoController> createController(const QString &filePath) override
    {
        // File paths land in the assets list too, so its size counts every controller made.
        return createForAsset(filePath);
    }
    [[nodiscard]] std::unique_ptr<platform::VideoController> createForAsset(const QString &asset) override
    {
        assets << asset;
        return std::make_unique<FakeVideoController>(calls, script);
    }
};

} // namespace tessaro::testing
