/*
 * Builds the services once per test and a fresh player state on each makeState call. A test first
 * sets the service's answers, then makes the state, starts it and plays the engine's part through
 * the returned fake. What the state asked of its engines is read back from one log, and what it
 * sent to the service from the recorded requests.
 */
#pragma once

// The player's state on the real repository against the in-process fake service, with in-memory
// engine players; shared by the start-up and the controls tests.

#include "unit/playback/playback_service_fixture.h"
#include "unit/player/fake_engine_player.h"

#include "app/app_services.h"
#include "features/player/tv_player_screen_state.h"
#include "platform/platform_registry.h"
#include "support/fakes/fake_platform.h"

#include <QTest>

#include <memory>

namespace tessaro::testing {

inline const char kPlayset[] = "/lumora/v1/account/playset";
inline const char kResume[] = "/lumora/v1/progress/resume";
inline const char kSave[] = "/lumora/v1/progress/save";

// A missing height is allowed, which lets a test leave the picture size to the label, as in "HD
// 720p".
inline StreamSource source(const char *id, const char *url, std::optional<qint64> height, const char *label, QList<SubtitleTrack> subtitles = {},
                    bool isDefault = false)
{
    return StreamSource(StreamSource::Fields{QString::fromLatin1(id), QString::fromLatin1(url), QString::fromUtf8(label), height, isDefault,
                                             std::move(subtitles)});
}

// The film's own link is separate from its sources. An empty url with no sources gives a film
// without a link.
inline PlayerStream film(QList<StreamSource> sources, QList<SubtitleTrack> subtitles = {}, QString url = QStringLiteral("https://cdn.test/film.m3u8"))
{
    PlayerStream::Fields fields;
    fields.streamUrl = std::move(url);
    fields.sources = std::move(sources);
    fields.subtitles = std::move(subtitles);
    fields.season = 1;
    fields.episode = 2;
    fields.title = QStringLiteral("Film");
    fields.posterUrl = QStringLiteral("https://img.test/p.jpg");
    return PlayerStream(std::move(fields));
}

class PlayerStateTest : public PlaybackServiceTest {
protected:
    void SetUp() override
    {
        PlaybackServiceTest::SetUp();
        // The registry keeps plain pointers to these members and does not own them.
        registry.wakeLock = &wakeLock;
        registry.urlOpener = &urlOpener;
        AppServices::Options options;
        options.imageCache = false;
        services = std::make_unique<AppServices>(*m_playback, registry, options);
        storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    }

    void makeState(PlayerStream stream, QString contentId = QStringLiteral("512"))
    {
        state = std::make_unique<TvPlayerScreenState>();
        state->setServices(services.get());
        state->setRepository(m_playback.get());
        state->setEnginePlayers(&players);
        state->setLimits({300, 5, 400});
        state->setStream(std::move(stream), std::move(contentId));
    }

    // The text is pasted unquoted into the reply, so it must be valid JSON: {"quality": 0} is sent
    // as {"data": {"quality": 0}}.
    void servePlayset(const char *data = R"({"quality": 0})")
    {
        answerJson("GET", kPlayset, 200, (std::string(R"({"data": )") + data + "}").c_str());
    }
    // The position is in milliseconds, while the fake engine counts in seconds.
    void serveResume(qint64 ms) { answerJson("GET", kResume, 200, (R"({"data": {"position": )" + std::to_string(ms) + "}}").c_str()); }

    // Starts the state and runs the event loop until the engine has been told to open.
    FakeEnginePlayer *startUntilOpened()
    {
        // An error text ends the wait too, so the result can be null when no engine was made.
        // Opened does not mean loaded: playback still needs loadWith on the returned engine.
        state->start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return state->opened() || !state->errorText().isEmpty(); }, 5000));
        return log().latest;
    }
    FakeEngineLog &log() { return *players.log; }
    std::size_t saves() const { return requests("POST", kSave).size(); }

    // Members are destroyed in reverse order, so the state goes first, while the players,
    // services, registry and fakes it points to still exist.
    fakes::RecordingWakeLock wakeLock;
    fakes::RecordingUrlOpener urlOpener;
    platform::PlatformRegistry registry;
    std::unique_ptr<AppServices> services;
    FakeEnginePlayers players;
    std::unique_ptr<TvPlayerScreenState> state;
};

} // namespace tessaro::testing
