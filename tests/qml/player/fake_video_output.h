#pragma once

#include "unit/player/fake_engine_player.h"

#include "platform/linux/video_stand_ins.h"
#include "platform/video_player.h"

namespace tessaro::testing {

// The video output of view tests: in-memory engine players and the stand-in video player.
class FakeVideoOutput final : public platform::VideoOutput {
public:
    [[nodiscard]] QString qmlModule() const override { return QStringLiteral("Tessaro.Platform"); }
    [[nodiscard]] platform::VideoPlayerBackend &videoPlayer() override { return m_standIn; }
    [[nodiscard]] platform::EnginePlayerFactory &enginePlayers() override { return players; }
    FakeEnginePlayers players;

private:
    platform::StandInVideoPlayer m_standIn;
};

} // namespace tessaro::testing
