#pragma once

#include "platform/linux/mpv_core.h"
#include "platform/linux/mpv_video_source.h"
#include "platform/video_controller.h"

#include <QByteArray>
#include <QFuture>
#include <QObject>
#include <QSize>
#include <QStringList>

#include <cstdint>
#include <span>

namespace tessaro::platform {

// Plays one file on this machine through an engine instance of its own. Lives on the GUI thread: the
// engine's events are drained there and turned into the typed properties below, and every request
// is asynchronous, completing with the engine's reply. Engine property names stay inside this class.
class MpvController final : public MpvVideoSource, public VideoController {
    Q_OBJECT
    Q_PROPERTY(bool initialized READ isInitialized NOTIFY initializedChanged)
    Q_PROPERTY(QSize size READ size NOTIFY sizeChanged)
    Q_PROPERTY(double duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(double position READ position NOTIFY positionChanged)
    Q_PROPERTY(bool paused READ isPaused NOTIFY pausedChanged)
    Q_PROPERTY(bool endReached READ isEndReached NOTIFY endReachedChanged)

public:
    MpvController(const MpvApi &api, const QString &filePath, QObject *parent = nullptr);
    ~MpvController() override;

    QCoro::Task<void> initialize() override;
    [[nodiscard]] bool isInitialized() const override { return m_initialized; }
    [[nodiscard]] QSize size() const override { return m_size; }
    QCoro::Task<void> setLooping(bool looping) override;
    QCoro::Task<void> setVolume(double volume) override;
    QCoro::Task<void> play() override;
    QCoro::Task<void> pause() override;
    QCoro::Task<void> release() override;
    [[nodiscard]] QObject *videoSource() override { return this; }

    // Seconds; 0 while unknown.
    [[nodiscard]] double duration() const { return m_duration; }
    [[nodiscard]] double position() const { return m_position; }
    [[nodiscard]] bool isPaused() const { return m_paused; }
    // True while playback without looping stands on the last picture.
    [[nodiscard]] bool isEndReached() const { return m_endReached; }

    // Moves to a position in seconds from the start.
    QCoro::Task<void> seek(double seconds);
    // An engine command with its arguments; completes with the engine's reply.
    QCoro::Task<void> command(QStringList arguments);
    // Sets an engine property from its text form; completes with the engine's reply.
    QCoro::Task<void> setEngineProperty(QByteArray name, QByteArray value);

    // For the video item. The engine instance; null before initialize() and after release().
    [[nodiscard]] SharedMpvHandle handle() const override { return m_core.handle(); }
    // The item's renderer has made a render context for this engine: draw the frames into it.
    void attachVideoOutput() override;
    // Called before that render context is freed: freeing it while the engine draws into it would
    // stop the video for good, so the frames go nowhere until the next attach.
    void detachVideoOutput() override;

signals:
    void initializedChanged(bool initialized);
    void sizeChanged(QSize size);
    void durationChanged(double seconds);
    void positionChanged(double seconds);
    void pausedChanged(bool paused);
    void endReachedChanged(bool endReached);
    // Playback failed after initialize() completed; the engine's text.
    void failed(const QString &error);

private:
    using ObservedProperty = MpvObservedProperty<MpvController>;

    static std::span<const ObservedProperty> observedProperties();

    QFuture<void> start();
    void handleEvent(const mpv_event &event);
    void checkPicture();
    void endFile(const mpv_event_end_file &end);
    void settleLoading(const QString &error);
    void releaseNow(bool notify);

    void applyWidth(const mpv_event_property &property);
    void applyHeight(const mpv_event_property &property);
    void applyDuration(const mpv_event_property &property);
    void applyPosition(const mpv_event_property &property);
    void applyPaused(const mpv_event_property &property);
    void applyEndReached(const mpv_event_property &property);
    void updateSize();

    const QString m_filePath;
    MpvCore m_core;
    // The reply initialize() waits for; 0 once settled.
    std::uint64_t m_loadingId = 0;

    bool m_initialized = false;
    qint64 m_pictureWidth = 0;
    qint64 m_pictureHeight = 0;
    QSize m_size;
    double m_duration = 0;
    double m_position = 0;
    bool m_paused = true;
    bool m_endReached = false;
};

} // namespace tessaro::platform
