#pragma once

#include "platform/engine_player.h"
#include "platform/linux/mpv_core.h"
#include "platform/linux/mpv_video_source.h"

#include <QFuture>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <memory>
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

    [[nodiscard]] SharedMpvHandle handle() const override { return m_core.handle(); }
    void attachVideoOutput() override;
    void detachVideoOutput() override;

    // The engine's text value of a property, for tests; empty when unknown.
    [[nodiscard]] QString propertyText(const char *name) const;

private:
    using ObservedProperty = MpvObservedProperty<MpvEnginePlayer>;
    struct Queued {
        std::uint64_t id;
        MpvRequest request;
        bool loadsFile = false;
    };

    static std::span<const ObservedProperty> observedProperties();

    QFuture<void> enqueue(MpvRequest request, bool loadsFile = false);
    QCoro::Task<void> awaitReply(QFuture<void> reply);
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

    MpvCore m_core;
    std::deque<Queued> m_queue;
    // The reply id of the request the engine has and not yet answered; 0 when none.
    std::uint64_t m_inFlight = 0;

    double m_position = 0;
    double m_duration = 0;
    bool m_paused = true;
    // What the last request of this player asked of "pause"; the engine starts paused.
    bool m_pauseAsked = true;
    int m_videoWidth = 0;
    double m_videoAspect = 0;
    QList<EngineTrack> m_tracks;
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
    ~MpvEnginePlayerFactory() override;
    MpvEnginePlayerFactory(const MpvEnginePlayerFactory &) = delete;
    MpvEnginePlayerFactory &operator=(const MpvEnginePlayerFactory &) = delete;

    [[nodiscard]] std::unique_ptr<EnginePlayer> createPlayer() override;
    void prepare() override;
    void dropPrepared() override;

    // The prepared player's engine instance; null when none is prepared.
    [[nodiscard]] SharedMpvHandle preparedHandle() const;

private:
    const MpvApi &m_api;
    std::unique_ptr<MpvEnginePlayer> m_prepared;
};

} // namespace tessaro::platform
