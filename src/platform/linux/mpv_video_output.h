/*
 * Joins the media engine to the program's video interfaces. One output object owns both the simple
 * player and the engine player factory, builds them from the same engine and hands out references
 * to them, which stay valid only as long as the output itself.
 */
#pragma once

#include "platform/linux/mpv_engine_player.h"
#include "platform/media_engine.h"
#include "platform/video_player.h"

namespace tessaro::platform {

// The media engine's simple video player: every controller plays through its own engine instance.
class MediaEngineVideoPlayer final : public VideoPlayerBackend {
public:
    explicit MediaEngineVideoPlayer(const MediaEngine &engine)
        : m_engine(engine)
    {
    }

    [[nodiscard]] QString backendName() const override { return QStringLiteral("libmpv"); }
    [[nodiscard]] bool canPlay() const override { return true; }
    [[nodiscard]] std::unique_ptr<VideoController> createController(const QString &filePath) override;
    // Assets lie in the program's data folder (ProgramLayout).
    [[nodiscard]] std::unique_ptr<VideoController> createForAsset(const QString &asset) override;

private:
    // Not owned, so the engine must outlive this player. Its api() is asked again for each
    // controller.
    const MediaEngine &m_engine;
};

class MpvVideoOutput final : public VideoOutput {
public:
    explicit MpvVideoOutput(const MediaEngine &engine)
        : m_player(engine)
        , m_enginePlayers(engine.api())
    {
    }

    [[nodiscard]] QString qmlModule() const override { return QStringLiteral("Tessaro.Platform"); }
    [[nodiscard]] VideoPlayerBackend &videoPlayer() override { return m_player; }
    [[nodiscard]] EnginePlayerFactory &enginePlayers() override { return m_enginePlayers; }

private:
    MediaEngineVideoPlayer m_player;
    // Given engine.api() once, at construction, unlike m_player.
    MpvEnginePlayerFactory m_enginePlayers;
};

} // namespace tessaro::platform
