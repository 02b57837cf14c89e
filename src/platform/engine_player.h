#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class QObject;

namespace tessaro::platform {

// One track of the media as the engine lists it. The id is the engine's track number as text.
struct EngineTrack {
    QString id;
    // "video", "audio" or "sub".
    QString type;
    QString title;
    QString language;

    friend bool operator==(const EngineTrack &, const EngineTrack &) = default;
};

// A stream of values from the engine. Listeners run on the GUI thread in the order they subscribed;
// a listener may cancel any subscription, its own included, while it runs, and may destroy the player.
template <class T>
class EngineStream {
public:
    using Listener = std::function<void(const T &)>;

    EngineStream() = default;
    ~EngineStream() { m_state->listeners.clear(); }
    EngineStream(const EngineStream &) = delete;
    EngineStream &operator=(const EngineStream &) = delete;

    // The subscription's id, never 0.
    std::uint64_t listen(Listener listener)
    {
        const std::uint64_t id = m_state->nextId++;
        m_state->listeners.emplace(id, std::make_shared<Listener>(std::move(listener)));
        return id;
    }
    void cancel(std::uint64_t id) { m_state->listeners.erase(id); }
    [[nodiscard]] std::size_t listenerCount() const { return m_state->listeners.size(); }

    // For implementations: hands the value to every listener subscribed now. False when a listener
    // destroyed the stream, and with it the player: the caller must then touch nothing of its own.
    bool publish(const T &value)
    {
        const std::weak_ptr<State> alive = m_state;
        const std::map<std::uint64_t, std::shared_ptr<Listener>> now = m_state->listeners;
        for (const auto &[id, listener] : now) {
            const std::shared_ptr<State> state = alive.lock();
            if (!state)
                return false;
            if (state->listeners.contains(id))
                (*listener)(value);
        }
        return !alive.expired();
    }

private:
    struct State {
        std::uint64_t nextId = 1;
        std::map<std::uint64_t, std::shared_ptr<Listener>> listeners;
    };
    // Shared so that a publication in progress can tell when the stream has gone.
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// The player of films and episodes: one engine instance with its video output. Every request is
// carried out after the ones made before it and completes when the engine has answered; a refused
// request raises VideoError. Once released, every request raises VideoError.
class EnginePlayer {
public:
    virtual ~EnginePlayer() = default;

    // The engine's network time-out in seconds.
    virtual QCoro::Task<void> setNetworkTimeout(int seconds) = 0;
    // Makes the URL the only entry to play, paused.
    virtual QCoro::Task<void> open(QString url) = 0;
    // Playing again after the end starts from the beginning.
    virtual QCoro::Task<void> play() = 0;
    virtual QCoro::Task<void> pause() = 0;
    virtual QCoro::Task<void> seek(double seconds) = 0;
    // Above 0; 1 is the normal speed.
    virtual QCoro::Task<void> setSpeed(double rate) = 0;
    // An engine subtitle track by its id, or "no" for none.
    virtual QCoro::Task<void> selectSubtitle(QString id) = 0;
    // Adds a subtitle file and selects it; an empty title or language lets the engine choose.
    virtual QCoro::Task<void> addSubtitle(QString url, QString title, QString language) = 0;
    // Stops and lets the engine go. Safe more than once: only the first call acts. The task may end
    // after release() has returned, and the player must live until it has.
    virtual QCoro::Task<void> release() = 0;

    // The latest values of the streams.
    [[nodiscard]] virtual double position() const = 0;
    [[nodiscard]] virtual double duration() const = 0;
    [[nodiscard]] virtual bool isPlaying() const = 0;
    [[nodiscard]] virtual int videoWidth() const = 0;
    // The picture's display aspect (width ÷ height); 0 while unknown.
    [[nodiscard]] virtual double videoAspect() const = 0;
    [[nodiscard]] virtual QList<EngineTrack> tracks() const = 0;
    // The current primary and secondary subtitle texts as the engine has them.
    [[nodiscard]] virtual QString subtitleText() const = 0;
    [[nodiscard]] virtual QString secondarySubtitleText() const = 0;

    // Seconds.
    EngineStream<double> positionStream;
    EngineStream<double> durationStream;
    EngineStream<bool> playingStream;
    // The video width in pixels; 0 without a picture.
    EngineStream<int> videoParamsStream;
    // The media's tracks, first once the opened file is loaded (a subtitle file can be added from then).
    EngineStream<QList<EngineTrack>> tracksStream;
    // The engine's error reports, trimmed.
    EngineStream<QString> errorStream;
    EngineStream<bool> bufferingStream;
    // Either subtitle text changed.
    EngineStream<bool> subtitleTextStream;

    // What the video item of the QML module "Tessaro.Platform" draws: give it as the item's source.
    [[nodiscard]] virtual QObject *videoSource() = 0;
};

// Makes engine players; registered with the platform services.
class EnginePlayerFactory {
public:
    virtual ~EnginePlayerFactory() = default;
    // A new player with its video output; raises VideoError when the engine cannot make one. It is
    // the prepared one when there is one.
    [[nodiscard]] virtual std::unique_ptr<EnginePlayer> createPlayer() = 0;
    // Makes the next player's engine ahead, where a playback is likely soon (the play link is being
    // fetched), so the player starts without that set-up; one at most. A failure is left for
    // createPlayer() to raise.
    virtual void prepare() = 0;
    // Lets go of a prepared engine that no player took.
    virtual void dropPrepared() = 0;
};

} // namespace tessaro::platform
