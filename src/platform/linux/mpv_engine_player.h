#pragma once

#include "platform/engine_player.h"
#include "platform/linux/mpv_event_pump.h"
#include "platform/linux/mpv_output_switch.h"
#include "platform/linux/mpv_pending_replies.h"
#include "platform/linux/mpv_video_source.h"

#include <QFuture>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <span>

namespace tessaro::platform {

// The engine player on libmpv. Lives on the GUI thread: the engine's events are drained there and
// published on the streams; requests wait in a queue and each goes to the engine once the one before
// it has its reply, so they are carried out in the order they were made.
class MpvEnginePlayer final : public MpvVideoSource, public EnginePlayer {
    Q_OBJECT

public:
    // Creates and initialises the engine instance; raises VideoError when the engine refuses.
    explicit MpvEnginePlayer(const MpvApi &api, QObject *parent = nullptr);
    ~MpvEnginePlayer() override;

    QCoro::Task<void> setNetworkTimeout(int seconds) override;
    QCoro::Task<void> open(QString url) override;
    QCoro::Task<void> play() override;
    QCoro::Task<void> pause() override;
    QCoro::Task<void> seek(double seconds) override;
    QCoro::Task<void> setSpeed(double rate) override;
    QCoro::Task<void> selectSubtitle(QString id) override;
    QCoro::Task<void> addSubtitle(QString url, QString title, QString language) override;
    QCoro::Task<void> release() override;

    [[nodiscard]] double position() const override { return m_position; }
    [[nodiscard]] double duration() const override { return m_duration; }
    [[nodiscard]] bool isPlaying() const override { return !m_paused; }
    [[nodiscard]] int videoWidth() const override { return m_videoWidth; }
    [[nodiscard]] double videoAspect() const override { return m_videoAspect; }
    [[nodiscard]] QList<EngineTrack> tracks() const override { return m_tracks; }
    [[nodiscard]] QString subtitleText() const override { return m_subText; }
    [[nodiscard]] QString secondarySubtitleText() const override { return m_secondarySubText; }
    [[nodiscard]] QObject *videoSource() override { return this; }

    [[nodiscard]] SharedMpvHandle handle() const override { return m_handle; }
    void attachVideoOutput() override;
    void detachVideoOutput() override;

    // The engine's text value of a property, for tests; empty when unknown.
    [[nodiscard]] QString propertyText(const char *name) const;

private:
    struct ObservedProperty {
        const char *name;
        mpv_format format;
        void (MpvEnginePlayer::*apply)(const mpv_event_property &);
    };
    using Request = std::function<int(const MpvApi &, mpv_handle *, std::uint64_t id)>;
    struct Queued {
        std::uint64_t id;
        Request request;
        bool loadsFile = false;
    };

    static std::span<const ObservedProperty> observedProperties();

    QFuture<void> enqueue(Request request, bool loadsFile = false);
    QCoro::Task<void> awaitReply(QFuture<void> reply);
    QFuture<void> setText(const char *name, QByteArray value);
    QFuture<void> runCommand(QStringList arguments, bool loadsFile = false);
    void sendNext();
    void handleEvent(const mpv_event &event);
    void handleLog(const mpv_event_log_message &message);
    void releaseNow(bool notify);

    void applyPosition(const mpv_event_property &property);
    void applyDuration(const mpv_event_property &property);
    void applyPaused(const mpv_event_property &property);
    void applyVideoWidth(const mpv_event_property &property);
    void applyVideoAspect(const mpv_event_property &property);
    void applyTracks(const mpv_event_property &property);
    void applyPausedForCache(const mpv_event_property &property);
    void applyCoreIdle(const mpv_event_property &property);
    void applyEndReached(const mpv_event_property &property);
    void applySubText(const mpv_event_property &property);
    void applySecondarySubText(const mpv_event_property &property);
    void updateBuffering();

    const MpvApi m_api;
    SharedMpvHandle m_handle;
    MpvPendingReplies m_replies;
    std::deque<Queued> m_queue;
    std::uint64_t m_inFlight = 0;
    bool m_loadInFlight = false;
    MpvEventPump m_pump{*this, m_handle, [this](const mpv_event &event) { handleEvent(event); }};
    MpvOutputSwitch m_output;
    bool m_released = false;

    double m_position = 0;
    double m_duration = 0;
    bool m_paused = true;
    int m_videoWidth = 0;
    double m_videoAspect = 0;
    QList<EngineTrack> m_tracks;
    // The engine has begun a file and not yet closed it.
    bool m_fileOpen = false;
    // A file is open and its tracks are known; before that the engine refuses subtitle files.
    bool m_fileLoaded = false;
    bool m_pausedForCache = false;
    bool m_coreIdle = false;
    bool m_buffering = false;
    bool m_endReached = false;
    QString m_subText;
    QString m_secondarySubText;
};

// Makes libmpv engine players from the loaded engine.
class MpvEnginePlayerFactory final : public EnginePlayerFactory {
public:
    explicit MpvEnginePlayerFactory(const MpvApi &api)
        : m_api(api)
    {
    }
    [[nodiscard]] std::unique_ptr<EnginePlayer> createPlayer() override;

private:
    const MpvApi &m_api;
};

} // namespace tessaro::platform
