#pragma once

// An in-memory engine player for the player's state tests: it records every request in order, answers
// at once unless told to hold or refuse one, and counts creations and releases over all its players.

#include "platform/engine_player.h"
#include "platform/video_controller.h"

#include <QCoroFuture>
#include <QObject>
#include <QPromise>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace tessaro::testing {

struct FakeEngineLog {
    QStringList requests;
    int created = 0;
    int released = 0;
    int destroyed = 0;
    // Players made ahead by prepare() and not yet taken or dropped.
    int prepared = 0;
    // Prepared players taken by createPlayer(), and let go by dropPrepared().
    int takenPrepared = 0;
    int droppedPrepared = 0;
    // Requests of this name wait until releaseHeld() (or the player's release).
    QString hold;
    std::vector<std::shared_ptr<QPromise<void>>> held;
    // Set while the newest player exists.
    class FakeEnginePlayer *latest = nullptr;
    // When set, creating a player fails.
    bool refuseCreation = false;
    // When set, a release ends only at endHeldReleases(), and counts itself on its player then: an
    // engine's release may still use its player after release() returned.
    bool holdRelease = false;
    std::vector<std::shared_ptr<QPromise<void>>> heldReleases;
    // Requests of this name are refused (after being recorded).
    QString fail;
    // When above 0, an opened file has loaded with this duration by the time the open answers.
    double openedDuration = 0;

    void releaseHeld()
    {
        auto waiting = std::move(held);
        held.clear();
        for (auto &promise : waiting)
            promise->finish();
    }
    void endHeldReleases()
    {
        for (auto &promise : std::exchange(heldReleases, {}))
            promise->finish();
    }
};

class FakeEnginePlayer final : public platform::EnginePlayer {
public:
    explicit FakeEnginePlayer(std::shared_ptr<FakeEngineLog> log)
        : m_log(std::move(log))
    {
        ++m_log->created;
        m_log->latest = this;
    }
    ~FakeEnginePlayer() override
    {
        ++m_log->destroyed;
        if (m_log->latest == this)
            m_log->latest = nullptr;
    }

    QCoro::Task<void> setNetworkTimeout(int seconds) override { return request(QStringLiteral("network-timeout %1").arg(seconds)); }
    QCoro::Task<void> open(QString url) override
    {
        if (m_log->openedDuration > 0 && !*m_released && (m_log->fail.isEmpty() || !QStringLiteral("open").startsWith(m_log->fail))) {
            m_duration = m_log->openedDuration;
            m_videoWidth = 640;
        }
        return request(QStringLiteral("open ") + url);
    }
    QCoro::Task<void> play() override
    {
        QCoro::Task<void> answered = request(QStringLiteral("play"));
        setPlaying(true);
        return answered;
    }
    QCoro::Task<void> pause() override
    {
        QCoro::Task<void> answered = request(QStringLiteral("pause"));
        setPlaying(false);
        return answered;
    }
    QCoro::Task<void> seek(double seconds) override
    {
        m_position = seconds;
        return request(QStringLiteral("seek ") + QString::number(seconds, 'f', 4));
    }
    QCoro::Task<void> setSpeed(double rate) override { return request(QStringLiteral("speed ") + QString::number(rate)); }
    QCoro::Task<void> selectSubtitle(QString id) override { return request(QStringLiteral("sid ") + id); }
    QCoro::Task<void> addSubtitle(QString url, QString title, QString language) override
    {
        return request(QStringLiteral("sub-add %1 %2 %3").arg(url, title, language));
    }
    QCoro::Task<void> release() override
    {
        if (*m_released)
            co_return;
        *m_released = true;
        m_log->requests << QStringLiteral("release");
        m_log->releaseHeld();
        if (m_log->holdRelease) {
            auto promise = std::make_shared<QPromise<void>>();
            promise->start();
            m_log->heldReleases.push_back(promise);
            QFuture<void> ended = promise->future();
            co_await ended;
        }
        ++m_log->released;
    }

    double position() const override { return m_position; }
    double duration() const override { return m_duration; }
    bool isPlaying() const override { return m_playing; }
    int videoWidth() const override { return m_videoWidth; }
    double videoAspect() const override { return m_videoWidth > 0 ? 16.0 / 9.0 : 0; }
    QList<platform::EngineTrack> tracks() const override { return m_tracks; }
    QString subtitleText() const override { return m_subText; }
    QString secondarySubtitleText() const override { return {}; }
    QObject *videoSource() override { return &m_source; }

    // What the engine would report.
    void loadWith(double duration, int width = 640)
    {
        durationStream.publish(m_duration = duration);
        videoParamsStream.publish(m_videoWidth = width);
    }
    void playAt(double seconds)
    {
        setPlaying(true);
        positionStream.publish(m_position = seconds);
    }
    void setPlaying(bool playing)
    {
        if (playing != m_playing)
            playingStream.publish(m_playing = playing);
    }
    void setTracks(QList<platform::EngineTrack> tracks) { tracksStream.publish(m_tracks = std::move(tracks)); }
    void report(const QString &text) { errorStream.publish(text); }
    void showSubtitle(const QString &text)
    {
        m_subText = text;
        subtitleTextStream.publish(true);
    }
    [[nodiscard]] bool released() const { return *m_released; }

private:
    QCoro::Task<void> request(QString line)
    {
        if (*m_released)
            throw platform::VideoError("released");
        m_log->requests << line;
        if (!m_log->fail.isEmpty() && line.startsWith(m_log->fail))
            throw platform::VideoError("refused");
        // The player may be gone when a held request is answered.
        const std::shared_ptr<bool> released = m_released;
        if (!m_log->hold.isEmpty() && line.startsWith(m_log->hold)) {
            auto promise = std::make_shared<QPromise<void>>();
            promise->start();
            m_log->held.push_back(promise);
            QFuture<void> answered = promise->future();
            co_await answered;
            if (*released)
                throw platform::VideoError("released");
        }
    }

    std::shared_ptr<FakeEngineLog> m_log;
    QObject m_source;
    std::shared_ptr<bool> m_released = std::make_shared<bool>(false);
    double m_position = 0;
    double m_duration = 0;
    bool m_playing = false;
    int m_videoWidth = 0;
    QList<platform::EngineTrack> m_tracks;
    QString m_subText;
};

class FakeEnginePlayers final : public platform::EnginePlayerFactory {
public:
    std::unique_ptr<platform::EnginePlayer> createPlayer() override
    {
        if (log->prepared > 0) {
            --log->prepared;
            ++log->takenPrepared;
        } else if (log->refuseCreation) {
            throw platform::VideoError("no engine");
        }
        return std::make_unique<FakeEnginePlayer>(log);
    }
    void prepare() override
    {
        if (log->prepared == 0 && !log->refuseCreation)
            log->prepared = 1;
    }
    void dropPrepared() override
    {
        if (log->prepared > 0) {
            --log->prepared;
            ++log->droppedPrepared;
        }
    }
    std::shared_ptr<FakeEngineLog> log = std::make_shared<FakeEngineLog>();
};

} // namespace tessaro::testing
