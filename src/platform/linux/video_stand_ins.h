#pragma once

#include "platform/video_player.h"

namespace tessaro::platform {

// The host's simple video player: plays nothing. The application replaces it with the media engine.
class StandInVideoPlayer final : public VideoPlayerBackend {
public:
    [[nodiscard]] QString backendName() const override { return QStringLiteral("none"); }
    [[nodiscard]] bool canPlay() const override { return false; }
};

class MpvVideoOutput final : public VideoOutput {
public:
    [[nodiscard]] QString qmlModule() const override { return QStringLiteral("Tessaro.Platform"); }
};

} // namespace tessaro::platform
