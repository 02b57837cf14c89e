#pragma once

#include "platform/engine_player.h"
#include "platform/video_controller.h"

#include <QString>

#include <memory>

namespace tessaro::platform {

// The simple looping video controller behind every short video of the application (the brand video).
// The host registers a stand-in; the application puts the media engine's implementation in its place
// at start.
class VideoPlayerBackend {
public:
    virtual ~VideoPlayerBackend() = default;
    [[nodiscard]] virtual QString backendName() const = 0;
    // False for the stand-in, whose controllers fail to initialise.
    [[nodiscard]] virtual bool canPlay() const = 0;
    // A controller for a video file on this machine, not yet initialised. Never fails here: a missing
    // or unplayable file is reported by initialize().
    [[nodiscard]] virtual std::unique_ptr<VideoController> createController(const QString &filePath) = 0;
    // A controller for a file shipped with the application, named relative to the program's data
    // folder ("assets/branding/tessaro_3d_loop.mp4").
    [[nodiscard]] virtual std::unique_ptr<VideoController> createForAsset(const QString &asset) = 0;
};

// The media engine's video output: its video player and the Qt Quick item that draws it.
class VideoOutput {
public:
    virtual ~VideoOutput() = default;
    // QML module that holds the video item type.
    [[nodiscard]] virtual QString qmlModule() const = 0;
    // The media engine's simple video player; its controllers work once the engine has loaded.
    [[nodiscard]] virtual VideoPlayerBackend &videoPlayer() = 0;
    // The media engine's players of films and episodes; they work once the engine has loaded.
    [[nodiscard]] virtual EnginePlayerFactory &enginePlayers() = 0;
};

} // namespace tessaro::platform
