#pragma once

#include <QCoroTask>
#include <QSize>
#include <QString>

#include <stdexcept>

class QObject;

namespace tessaro::platform {

// A video step failed; what() is the media engine's own text, without the file's path.
class VideoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One short video played by the media engine, such as the brand clip. Made by VideoPlayerBackend and
// used from the GUI thread. Every step raises VideoError on failure.
class VideoController {
public:
    virtual ~VideoController() = default;

    // Opens the file, paused, and completes once its first picture's size is known. Releasing the
    // controller (or destroying it) meanwhile ends the wait with VideoError.
    virtual QCoro::Task<void> initialize() = 0;
    // True from a successful initialize() until release().
    [[nodiscard]] virtual bool isInitialized() const = 0;
    // The picture's width and height in pixels; empty until initialize() completes.
    [[nodiscard]] virtual QSize size() const = 0;

    // Looping restarts the clip at its end; without it playback stays on the last picture.
    virtual QCoro::Task<void> setLooping(bool looping) = 0;
    // 0 is silent, 1 full volume; values outside are clamped.
    virtual QCoro::Task<void> setVolume(double volume) = 0;
    virtual QCoro::Task<void> play() = 0;
    virtual QCoro::Task<void> pause() = 0;

    // Stops playback and lets the engine go; afterwards every step fails. Safe at any time and more
    // than once.
    virtual QCoro::Task<void> release() = 0;

    // What the video item of the QML module "Tessaro.Platform" draws: give it as the item's source.
    [[nodiscard]] virtual QObject *videoSource() = 0;
};

} // namespace tessaro::platform
