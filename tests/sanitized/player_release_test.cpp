/*
 * Closes a player page while its engine players are still being released, and checks that they
 * outlive the page until those releases end. The test starts a film, optionally begins a change of
 * source so that a second player exists, then destroys the state with releases held back. The
 * fixture's log carries the switches that hold steps and the counts that are compared.
 */
#include "unit/player/player_state_fixture.h"

#include <QTest>

namespace tessaro::testing {
namespace {

// Where the page is when it closes: its players' releases still run after it has gone.
struct ClosingCase {
    const char *name;
    bool duringSourceChange;
    friend void PrintTo(const ClosingCase &c, std::ostream *out) { *out << c.name; }
};

class PlayerReleaseTest : public PlayerStateTest, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(PlayerReleaseTest, APlayerLivesUntilItsReleaseHasEnded)
{
    servePlayset();
    serveResume(0);
    const StreamSource low = source("b", "https://cdn.test/480.m3u8", 480, "480p");
    makeState(film({source("a", "https://cdn.test/1080.m3u8", 1080, "1080p", {}, true), low}));
    FakeEnginePlayer *engine = startUntilOpened();
    ASSERT_NE(engine, nullptr);
    engine->loadWith(60);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log().requests.contains(QStringLiteral("play")); }, 5000));
    if (GetParam().duringSourceChange) {
        // Set before the change starts, since replaceSource may reach this open before the wait
        // below.
        log().hold = QStringLiteral("open https://cdn.test/480");
        state->replaceSource(low); // runs on by itself
        ASSERT_TRUE(QTest::qWaitFor([&] { return log().created == 2; }, 5000));
    }

    // Must come before the reset, which is what sets the releases going.
    log().holdRelease = true;
    state.reset();
    EXPECT_EQ(log().destroyed, 0);
    log().endHeldReleases();
    // Measured against created, so one check serves both cases: one player while playing, two
    // during the change.
    ASSERT_TRUE(QTest::qWaitFor([&] { return log().destroyed == log().created; }, 5000)) << log().destroyed;
    EXPECT_EQ(log().released, log().created);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerReleaseTest,
                         ::testing::Values(ClosingCase{"WhilePlaying", false}, ClosingCase{"DuringASourceChange", true}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro::testing
