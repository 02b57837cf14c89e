#pragma once

#include <QString>

namespace tessaro::platform {

// The simple looping video controller behind every short video of the application (the brand video).
// The host registers a stand-in; the application puts the media engine's implementation in its place
// at start.
class VideoPlayerBackend {
public:
    virtual ~VideoPlayerBackend() = default;
    [[nodiscard]] virtual QString backendName() const = 0;
    // False for the stand-in, which plays nothing.
    [[nodiscard]] virtual bool canPlay() const = 0;
};

// The media engine's video output: makes its Qt Quick video item available to the views.
class VideoOutput {
public:
    virtual ~VideoOutput() = default;
    // QML module that holds the video item type.
    [[nodiscard]] virtual QString qmlModule() const = 0;
};

} // namespace tessaro::platform
