#pragma once

#include "platform/video_player.h"

namespace tessaro::platform {

// What the stand-in hands out: every step fails, so a view shows its empty video area.
class UnavailableVideoController final : public VideoController {
public:
    QCoro::Task<void> initialize() override { fail(); co_return; }
    [[nodiscard]] bool isInitialized() const override { return false; }
    [[nodiscard]] QSize size() const override { return {}; }
    QCoro::Task<void> setLooping(bool) override { fail(); co_return; }
    QCoro::Task<void> setVolume(double) override { fail(); co_return; }
    QCoro::Task<void> play() override { fail(); co_return; }
    QCoro::Task<void> pause() override { fail(); co_return; }
    QCoro::Task<void> release() override { co_return; }
    [[nodiscard]] QObject *videoSource() override { return nullptr; }

private:
    static void fail() { throw VideoError("no video player is installed"); }
};

// The host's simple video player: plays nothing. The application replaces it with the media engine.
class StandInVideoPlayer final : public VideoPlayerBackend {
public:
    [[nodiscard]] QString backendName() const override { return QStringLiteral("none"); }
    [[nodiscard]] bool canPlay() const override { return false; }
    [[nodiscard]] std::unique_ptr<VideoController> createController(const QString &) override
    {
        return std::make_unique<UnavailableVideoController>();
    }
    [[nodiscard]] std::unique_ptr<VideoController> createForAsset(const QString &) override
    {
        return std::make_unique<UnavailableVideoController>();
    }
};

} // namespace tessaro::platform
