#include "platform/engine_player.h"
#include "platform/linux/libmpv_media_engine.h"
#include "platform/linux/mpv_engine_player.h"
#include "platform/video_controller.h"

#include <QCoroTask>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using tessaro::platform::EnginePlayer;
using tessaro::platform::EngineStream;
using tessaro::platform::LibmpvMediaEngine;
using tessaro::platform::MpvEnginePlayer;
using tessaro::platform::VideoError;

TEST(EngineStreamLifetime, AListenerThatDestroysTheStreamEndsThePublication)
{
    auto stream = std::make_unique<EngineStream<int>>();
    int heardAfter = 0;
    stream->listen([&stream](int) { stream.reset(); });
    stream->listen([&heardAfter](int) { ++heardAfter; });
    stream->publish(1);
    EXPECT_EQ(stream, nullptr);
    EXPECT_EQ(heardAfter, 0);
}

// Requests that a destroyed player fails; nobody waits for them.
QCoro::Task<void> quietly(QCoro::Task<void> request)
{
    try {
        co_await std::move(request);
    } catch (const VideoError &) {
    }
}

// The brand loop of the repository: a short real clip.
QString clip()
{
    return qEnvironmentVariable("TESSARO_SOURCE_DIR") + QStringLiteral("/assets/branding/tessaro_3d_loop.mp4");
}

// An address on this machine where nothing listens.
QString closedPortUrl()
{
    QTcpServer server;
    EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
    const quint16 port = server.serverPort();
    server.close();
    return QStringLiteral("http://127.0.0.1:%1/film.mp4").arg(port);
}

class EngineLifetimesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine().load()) << engine().loadError().toStdString(); }

    static LibmpvMediaEngine &engine()
    {
        static LibmpvMediaEngine loaded;
        return loaded;
    }
    static std::unique_ptr<EnginePlayer> makePlayer() { return std::make_unique<MpvEnginePlayer>(engine().api()); }
};

// Which stream's listener destroys the player, and when. Alone on its stream, so that what the player
// does after the stream has handed the value on is what runs next.
struct OwnHandlerCase {
    const char *name;
    std::function<void(EnginePlayer &, std::function<void()> destroy)> listen;
    friend void PrintTo(const OwnHandlerCase &c, std::ostream *out) { *out << c.name; }
};

class OwnHandlerTest : public EngineLifetimesTest, public ::testing::WithParamInterface<OwnHandlerCase> {};

TEST_P(OwnHandlerTest, APlayerDestroyedByItsOwnListenerIsNotTouchedAfter)
{
    std::unique_ptr<EnginePlayer> player = makePlayer();
    GetParam().listen(*player, [&player] { player.reset(); });
    quietly(player->open(clip()));
    quietly(player->play());
    ASSERT_TRUE(QTest::qWaitFor([&] { return player == nullptr; }, 20000));
    // What the engine had queued for the player goes with it.
    QCoreApplication::processEvents();
}

INSTANTIATE_TEST_SUITE_P(
    Streams, OwnHandlerTest,
    ::testing::Values(
        OwnHandlerCase{"Position",
                       [](EnginePlayer &player, std::function<void()> destroy) {
                           player.positionStream.listen([destroy](double at) {
                               if (at > 0)
                                   destroy();
                           });
                       }},
        // The pause's change goes on to the buffering state after the playing stream has heard it.
        OwnHandlerCase{"Playing",
                       [](EnginePlayer &player, std::function<void()> destroy) {
                           player.playingStream.listen([destroy](bool playing) {
                               if (playing)
                                   destroy();
                           });
                       }},
        OwnHandlerCase{"Tracks", [](EnginePlayer &player, std::function<void()> destroy) {
                           player.tracksStream.listen([destroy](const auto &) { destroy(); });
                       }}),
    [](const auto &info) { return std::string(info.param.name); });

// The stream library's lines come to the engine made first, which hands them on to the one whose
// stream they are about, inside its own drain of events.
struct RelayCase {
    const char *name;
    bool destroyRelaying;
    friend void PrintTo(const RelayCase &c, std::ostream *out) { *out << c.name; }
};

class RelayedLineTest : public EngineLifetimesTest, public ::testing::WithParamInterface<RelayCase> {};

TEST_P(RelayedLineTest, APlayerDestroyedOnARelayedLineIsNotTouchedAfter)
{
    std::unique_ptr<EnginePlayer> relaying = makePlayer();
    std::unique_ptr<EnginePlayer> hearing = makePlayer();
    std::unique_ptr<EnginePlayer> &doomed = GetParam().destroyRelaying ? relaying : hearing;
    QStringList heard;
    hearing->errorStream.listen([&](const QString &report) {
        heard << report;
        // The stream library's own report of the refused connection.
        if (report.startsWith(QLatin1String("tcp:")))
            doomed.reset();
    });

    quietly(hearing->open(closedPortUrl()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return doomed == nullptr; }, 20000)) << heard.join(u'\n').toStdString();
    QCoreApplication::processEvents();
}

INSTANTIATE_TEST_SUITE_P(Players, RelayedLineTest,
                         ::testing::Values(RelayCase{"TheRelayingOne", true}, RelayCase{"TheHearingOne", false}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
