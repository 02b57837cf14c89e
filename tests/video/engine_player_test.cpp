/*
 * Drives a film player through its requests and streams, and checks the outcome both in the state
 * the player reports and in the properties of the mpv engine beneath it. Requests are tasks that
 * finish waits for, while length, position, play state and tracks may follow later, so the tests
 * await those with waitUntil. The usual path is to open the clip, wait for its length and picture
 * width, make a request and then wait for its effect.
 */
#include "video/video_test_support.h"

#include "platform/linux/mpv_engine_player.h"

#include <QCoroTask>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using tessaro::platform::EnginePlayer;
using tessaro::platform::EngineTrack;
using tessaro::platform::MpvEnginePlayer;
using tessaro::platform::MpvEnginePlayerFactory;
using tessaro::platform::MpvHandle;
using tessaro::platform::VideoError;
using namespace tessaro::videotest;

class EnginePlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(installed.load(), nullptr);
        player = installed.registry.videoOutput->enginePlayers().createPlayer();
        // Only borrowed from the player: whoever replaces the player must fetch this pointer
        // again.
        engine = qobject_cast<MpvEnginePlayer *>(player->videoSource());
        ASSERT_NE(engine, nullptr);
    }

    // Runs the event loop until the condition holds, checking it on every stream event; false when
    // the deadline passes first.
    bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 15000)
    {
        // A condition that holds already may bring no further event, and the loop would then run
        // until the deadline.
        if (condition())
            return true;
        QEventLoop loop;
        // Generic because the streams deliver different value types; the value itself is ignored
        // and the condition reads the player instead.
        const auto check = [&](const auto &) {
            if (condition())
                loop.quit();
        };
        const auto ids = std::array{player->positionStream.listen(check), player->durationStream.listen(check),
                                    player->playingStream.listen(check), player->videoParamsStream.listen(check)};
        const auto other = std::array{player->tracksStream.listen(check), player->errorStream.listen(check)};
        // The loop is the timer's context, so a timer still pending when this method returns dies
        // with the loop.
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
        // The listeners refer to the local loop and condition, so they must be gone before this
        // method returns.
        player->positionStream.cancel(ids[0]);
        player->durationStream.cancel(ids[1]);
        player->playingStream.cancel(ids[2]);
        player->videoParamsStream.cancel(ids[3]);
        player->tracksStream.cancel(other[0]);
        player->errorStream.cancel(other[1]);
        // Asked once more, so a condition that came true without a stream event still counts at
        // the deadline.
        return condition();
    }

    // Length and width are both awaited because a finished open request does not mean that they
    // are known yet.
    void openClip()
    {
        finish(player->open(testClip()));
        ASSERT_TRUE(waitUntil([&] { return player->duration() > 0 && player->videoWidth() > 0; }));
    }

    // Declared before the player so that it is destroyed after it.
    InstalledPlayer installed;
    std::unique_ptr<EnginePlayer> player;
    MpvEnginePlayer *engine = nullptr;
};

// Appends the name when the request ends, with " failed" added if it ended in a VideoError, so
// "open" becomes "open failed". Request and name are taken by value because they must live as long
// as the coroutine; the list is a reference and has to outlive it.
QCoro::Task<void> recordWhenDone(QCoro::Task<void> request, QStringList &done, QString name)
{
    try {
        co_await std::move(request);
        done << name;
    } catch (const VideoError &) {
        done << name + QStringLiteral(" failed");
    }
}

TEST_F(EnginePlayerTest, NewPlayersCarryTheOptionsAndWaitPaused)
{
    EXPECT_EQ(engine->propertyText("options/keep-open"), QStringLiteral("yes"));
    EXPECT_EQ(engine->propertyText("options/sub-visibility"), QStringLiteral("no"));
    EXPECT_EQ(engine->propertyText("options/cache"), QStringLiteral("yes"));
    EXPECT_EQ(engine->propertyText("options/osd-level"), QStringLiteral("0"));
    EXPECT_EQ(engine->propertyText("options/demuxer-max-bytes"), QStringLiteral("33554432"));
    EXPECT_EQ(engine->propertyText("options/vd-lavc-threads"), QStringLiteral("4"));
    const QString lavf = engine->propertyText("options/demuxer-lavf-o");
    EXPECT_TRUE(lavf.contains(QStringLiteral("seg_max_retry=5"))) << lavf.toStdString();
    EXPECT_TRUE(lavf.contains(QStringLiteral("udp,rtp,tcp,tls,data,http,https,crypto"))) << lavf.toStdString();
    // The search covers the whole option text, so no other key or value in it may contain "file"
    // either.
    EXPECT_FALSE(lavf.contains(QStringLiteral("file"))) << lavf.toStdString();
    // Only the start is compared, since the engine prints such numbers with decimals, as in
    // "1.500000" for the speed.
    EXPECT_TRUE(engine->propertyText("network-timeout").startsWith(QStringLiteral("5")));
    EXPECT_EQ(engine->propertyText("vid"), QStringLiteral("auto"));

    // The timeout can be changed on a living player, before any file is open.
    finish(player->setNetworkTimeout(20));
    EXPECT_TRUE(engine->propertyText("network-timeout").startsWith(QStringLiteral("20")));

    openClip();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->videoWidth(), 640);
    EXPECT_EQ(engine->propertyText("playlist-count"), QStringLiteral("1"));
}

// A new player loads without asking for the pause it starts with; one that plays pauses again for the
// next file.
TEST_F(EnginePlayerTest, AFileOpenedWhilePlayingWaitsPaused)
{
    openClip();
    finish(player->play());
    ASSERT_TRUE(waitUntil([&] { return player->isPlaying(); }));
    finish(player->open(testClip()));
    // The engine's own property must be set as soon as open finishes; the player's state may
    // follow with a later event, hence the wait.
    EXPECT_EQ(engine->propertyText("pause"), QStringLiteral("yes"));
    ASSERT_TRUE(waitUntil([&] { return !player->isPlaying(); }));
    ASSERT_TRUE(waitUntil([&] { return player->duration() > 0 && player->videoWidth() > 0; }));
    EXPECT_FALSE(player->isPlaying());
}

// Requests made one after another without waiting complete in the order they were made, and the
// engine ends up with each of them applied.
TEST_F(EnginePlayerTest, RequestsAreAnsweredInOrder)
{
    openClip();
    QStringList done;
    auto seek = recordWhenDone(player->seek(2.25), done, QStringLiteral("seek"));
    auto speed = recordWhenDone(player->setSpeed(1.5), done, QStringLiteral("speed"));
    auto sid = recordWhenDone(player->selectSubtitle(QStringLiteral("no")), done, QStringLiteral("sid"));
    auto pause = recordWhenDone(player->pause(), done, QStringLiteral("pause"));
    // Only the last request is waited for. The three earlier names can be in the list at this
    // point only if those requests ended first.
    finish(std::move(pause));
    EXPECT_EQ(done, (QStringList{QStringLiteral("seek"), QStringLiteral("speed"), QStringLiteral("sid"),
                                 QStringLiteral("pause")}));
    EXPECT_EQ(engine->propertyText("speed"), QStringLiteral("1.500000"));
    EXPECT_EQ(engine->propertyText("sid"), QStringLiteral("no"));
    // The new position may arrive after the seek was answered. A clip still near its start stays
    // below 2.0, so the wait cannot end on the old position.
    ASSERT_TRUE(waitUntil([&] { return player->position() > 2.0; }));
    EXPECT_NEAR(player->position(), 2.25, 0.1);
    // A speed the engine refuses comes back as an error of the request itself.
    EXPECT_THROW(finish(player->setSpeed(0)), VideoError);
}

TEST_F(EnginePlayerTest, PlayingAfterTheEndStartsAgain)
{
    openClip();
    // Leaves 0.3 seconds to play, so the end comes soon.
    finish(player->seek(player->duration() - 0.3));
    finish(player->play());
    // Playing has to be seen first: the player starts out paused, and the next wait would
    // otherwise pass at once without reaching the end.
    ASSERT_TRUE(waitUntil([&] { return player->isPlaying(); }));
    ASSERT_TRUE(waitUntil([&] { return !player->isPlaying(); }));
    EXPECT_GT(player->position(), 4.0);

    finish(player->play());
    // Both parts are needed: playing alone could hold at the end of the clip, and a low position
    // alone does not show that it runs.
    ASSERT_TRUE(waitUntil([&] { return player->isPlaying() && player->position() < 2.0; }))
        << player->isPlaying() << " " << player->position() << " " << engine->propertyText("eof-reached").toStdString();
}

TEST_F(EnginePlayerTest, AnAddedSubtitleFileBecomesATrackAndItsTextIsKept)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("fa.srt"));
    QFile srt(file);
    ASSERT_TRUE(srt.open(QIODevice::WriteOnly));
    // One cue from 0 to 4 seconds. The escaped bytes are the UTF-8 form of the Persian word
    // expected at the end of this test, wrapped in a bold tag.
    srt.write("1\n00:00:00,000 --> 00:00:04,000\n<b>\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85</b>\n\n");
    // Closing writes the buffered text to disk before the engine reads the file.
    srt.close();
    openClip();
    finish(player->addSubtitle(file, QString(), QStringLiteral("fa")));
    ASSERT_TRUE(waitUntil([&] {
        const auto tracks = player->tracks();
        return std::any_of(tracks.begin(), tracks.end(), [](const EngineTrack &t) { return t.type == QStringLiteral("sub"); });
    }));
    // One copy of the list serves the whole search, so both iterators belong to the same
    // container. The wait above has shown that a subtitle track exists.
    const auto tracks = player->tracks();
    const auto sub = std::find_if(tracks.begin(), tracks.end(), [](const EngineTrack &t) { return t.type == QStringLiteral("sub"); });
    EXPECT_EQ(sub->title, QStringLiteral("external"));
    EXPECT_EQ(sub->language, QStringLiteral("fa"));
    // The clip was opened at its start, so playing runs through the cue's time.
    finish(player->play());
    ASSERT_TRUE(waitUntil([&] { return !player->subtitleText().isEmpty(); }));
    EXPECT_TRUE(player->subtitleText().contains(QStringLiteral("سلام")));
}

TEST_F(EnginePlayerTest, AClosedPortIsReportedOnTheErrorStream)
{
    QStringList reports;
    player->errorStream.listen([&](const QString &text) { reports << text; });
    finish(player->setNetworkTimeout(5));
    // The open request itself succeeds; the refused connection shows up later as a report.
    // waitUntil listens to the error stream too, so a report wakes it.
    finish(player->open(QStringLiteral("http://127.0.0.1:9/clip.mp4")));
    ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty(); }));
    // Reports come without white space or line breaks around them.
    for (const QString &report : reports)
        EXPECT_EQ(report, report.trimmed());
}

// An engine made ahead, while the play link is fetched, is the next player's: one at most, it plays,
// and one that no player took is destroyed when let go.
TEST_F(EnginePlayerTest, APreparedEngineIsTheNextPlayersOrIsDestroyed)
{
    auto &players = dynamic_cast<MpvEnginePlayerFactory &>(installed.registry.videoOutput->enginePlayers());
    players.prepare();
    // A weak pointer watches the engine without keeping it alive; a shared one would make the
    // expiry check further down fail.
    const std::weak_ptr<MpvHandle> prepared = players.preparedHandle();
    ASSERT_FALSE(prepared.expired());
    players.prepare();
    EXPECT_EQ(players.preparedHandle(), prepared.lock()) << "one at most";

    // The new player is made before the fixture's old one is destroyed by the assignment. The
    // engine pointer refers to the old player until the next line renews it.
    player = players.createPlayer();
    engine = qobject_cast<MpvEnginePlayer *>(player->videoSource());
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->handle(), prepared.lock()) << "the player took the prepared engine";
    EXPECT_EQ(players.preparedHandle(), nullptr);
    // A prepared engine must carry the same options as one made on demand.
    EXPECT_EQ(engine->propertyText("options/keep-open"), QStringLiteral("yes"));
    openClip();

    players.prepare();
    const std::weak_ptr<MpvHandle> unused = players.preparedHandle();
    ASSERT_FALSE(unused.expired());
    players.dropPrepared();
    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(players.preparedHandle(), nullptr);
    EXPECT_FALSE(engine->handle() == nullptr) << "letting the spare go leaves the playing player alone";
}

TEST_F(EnginePlayerTest, ReleaseActsOnceAndEndsEveryRequest)
{
    int released = 0;
    // Counts the signal, so that the second release can be shown to add nothing.
    QObject::connect(engine, &MpvEnginePlayer::released, engine, [&] { ++released; });
    QStringList done;
    // The open request is started but not waited for, so it is still pending when the release
    // comes.
    auto open = recordWhenDone(player->open(testClip()), done, QStringLiteral("open"));
    finish(player->release());
    finish(player->release());
    // Does not throw, because recordWhenDone has turned the failure into a list entry.
    finish(std::move(open));
    EXPECT_EQ(released, 1);
    EXPECT_EQ(done, QStringList{QStringLiteral("open failed")});
    EXPECT_EQ(engine->handle(), nullptr);
    // A request made after the release fails with an error instead of waiting for an engine that
    // is gone.
    EXPECT_THROW(finish(player->play()), VideoError);
}

} // namespace
