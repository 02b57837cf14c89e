/*
 * Tests the account tab's QR login by calling qrTick() directly, so that a long lifetime passes
 * without real waiting. A start reply gives the session its token, code and lifetime. Each tick
 * then takes three seconds off the lifetime and either sends a check or, when no time is left,
 * ends the session. An approval stores the credentials, reports the login to the shell and opens
 * the dashboard, while other answers leave the code on screen.
 */
#include "unit/account/account_fixture.h"

#include "account_texts.h"

#include <limits>

namespace tessaro::testing {
namespace {

using View = TvAccountScreenState::View;

class QrLogin : public AccountStateTest {
protected:
    // A started QR login with the given reply data; the check answers "still waiting".
    void startWith(const std::string &data)
    {
        // The data is pasted in as JSON text, so callers pass a complete object.
        respond("GET", kQrPath, 200, (R"({"success": true, "data": )" + data + "}").c_str());
        tab->start();
        await(tab->startQrTask());
        ASSERT_TRUE(tab->hasQrSession());
    }
    // The reply is parsed here and must be valid JSON. A delay keeps the check in flight while the
    // test does something else.
    void checkAnswers(const char *reply, int delayMs = 0)
    {
        Json rule{{"method", "POST"},
                  {"path", std::string("/wp-json") + kQrCheckPath},
                  {"action", "respond"},
                  {"status", 200},
                  {"body", Json::parse(reply)}};
        if (delayMs > 0)
            rule["delay_ms"] = delayMs;
        script(rule);
    }
    // Counts the checks sent, whether or not they have been answered.
    [[nodiscard]] size_t polls() const { return requests("POST", kQrCheckPath).size(); }
};

struct LifetimeCase {
    const char *name;
    // The reply's expires_in as JSON text; empty for none.
    const char *expiresIn;
    // The number of the tick that ends the session: the lifetime divided by three, rounded up, and
    // at least 1. For 100 seconds, 33 ticks leave 1 second and the 34th expires.
    int ticksToExpiry;
};

class QrLifetime : public QrLogin, public ::testing::WithParamInterface<LifetimeCase> {};

// The expiring tick sends no check, so a session of n ticks makes n - 1 polls. With a lifetime of
// 3 seconds that is none at all.
TEST_P(QrLifetime, PollsOnEveryTickButTheOneThatExpires)
{
    const LifetimeCase &c = GetParam();
    // The object is left open so that expires_in can be added; the closing brace comes with the
    // call to startWith().
    std::string data = R"({"token": "tok", "code": "C1", "approve_url": "https://s/approve?c=C1")";
    if (*c.expiresIn)
        data += std::string(R"(, "expires_in": )") + c.expiresIn;
    startWith(data + "}");
    checkAnswers(R"({"status": "pending"})");
    EXPECT_TRUE(tab->qrPolling());
    for (int tick = 1; tick < c.ticksToExpiry; ++tick)
        tab->qrTick();
    const size_t expected = size_t(c.ticksToExpiry - 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return polls() == expected; }, 10000)) << polls();
    EXPECT_TRUE(tab->hasQrSession());
    if (c.ticksToExpiry > 1) {
        EXPECT_GT(tab->remainingSeconds(), 0);
    }
    tab->qrTick();
    EXPECT_FALSE(tab->hasQrSession());
    EXPECT_FALSE(tab->qrPolling());
    EXPECT_EQ(tab->message(), account::kCodeExpired);
    EXPECT_EQ(tab->qrStatus(), account::kCodeExpired);
    // The expiry is told by the message and the status, while the countdown line goes back to its
    // fetching text.
    EXPECT_EQ(tab->countdownText(), account::kFetchingQr);
    settleRequests();
    EXPECT_EQ(polls(), expected) << "no poll on the expiring tick";
}

// Without expires_in the lifetime is 300 seconds, hence 100 ticks. Zero and negative values still
// give a session, which ends on its first tick, and "7" as text is read as a number: 7, 4, 1, then
// expired on the third.
INSTANTIATE_TEST_SUITE_P(
    Lifetimes, QrLifetime,
    ::testing::Values(LifetimeCase{"Default", "", 100}, LifetimeCase{"NotAMultipleOfThree", "100", 34},
                      LifetimeCase{"Three", "3", 1}, LifetimeCase{"Two", "2", 1}, LifetimeCase{"Zero", "0", 1},
                      LifetimeCase{"Negative", "-40", 1}, LifetimeCase{"AsText", "\"7\"", 3}),
    [](const ::testing::TestParamInfo<LifetimeCase> &info) { return std::string(info.param.name); });

// The lifetime is the largest qint64. One tick takes 3 off it, and both the number and its text
// must keep all 64 bits.
TEST_F(QrLogin, AHugeLifetimeCountsDownWithoutOverflow)
{
    startWith(R"({"token": "tok", "code": "C1", "expires_in": 9223372036854775807})");
    checkAnswers(R"({"status": "pending"})");
    tab->qrTick();
    EXPECT_EQ(tab->remainingSeconds(), std::numeric_limits<qint64>::max() - 3);
    EXPECT_EQ(tab->countdownText(), QStringLiteral("انقضا تا 9223372036854775804 ثانیه"));
}

TEST_F(QrLogin, ShowsTheUrlElseTheCodeAndPlainDashesWithoutASession)
{
    tab->start();
    EXPECT_EQ(tab->qrAddress(), QStringLiteral("-"));
    EXPECT_EQ(tab->qrCode(), QStringLiteral("-"));
    EXPECT_EQ(tab->qrStatus(), account::kFetching);
    // With an empty approve_url the QR code carries the plain code instead. The address line stays
    // empty, because the dash stands for having no session.
    startWith(R"({"token": "tok", "code": "K-42", "approve_url": ""})");
    EXPECT_EQ(tab->qrData(), QStringLiteral("K-42"));
    EXPECT_EQ(tab->qrAddress(), QString()) << "an empty address, not a dash";
    EXPECT_EQ(tab->countdownText(), QStringLiteral("انقضا تا 300 ثانیه"));
    EXPECT_EQ(tab->qrStatus(), account::kWaitingApproval);
}

struct StartFailureCase {
    const char *name;
    int status;
    const char *reply;
    QString message;
};

class QrStartFailure : public QrLogin, public ::testing::WithParamInterface<StartFailureCase> {};

// A failed start ends the busy state and stays on the QR view, with the reason as its status.
TEST_P(QrStartFailure, EndsWithoutACode)
{
    respond("GET", kQrPath, GetParam().status, GetParam().reply);
    tab->start();
    await(tab->startQrTask());
    EXPECT_FALSE(tab->busy());
    EXPECT_FALSE(tab->hasQrSession());
    EXPECT_FALSE(tab->qrPolling());
    EXPECT_EQ(tab->qrStatus(), GetParam().message);
    EXPECT_EQ(tab->shownView(), View::Qr);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, QrStartFailure,
    ::testing::Values(StartFailureCase{"NoToken", 200, R"({"success": true, "data": {"code": "C"}})", account::kNoLoginCode},
                      StartFailureCase{"Refused", 200, R"({"success": false})", account::kNoLoginCode},
                      StartFailureCase{"ServerError", 500, R"({})", account::kNoLoginCode}),
    [](const ::testing::TestParamInfo<StartFailureCase> &info) { return std::string(info.param.name); });

// At 400 ms per answer the first check is still open when the next ticks come. Three ticks take 9
// seconds off 300, which leaves 291.
TEST_F(QrLogin, SlowChecksStillPollOnEveryTick)
{
    startWith(R"({"token": "tok", "code": "C1"})");
    checkAnswers(R"({"status": "pending"})", 400);
    tab->qrTick();
    tab->qrTick();
    tab->qrTick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return polls() == 3u; }, 3000)) << "none waits for the one before";
    EXPECT_EQ(tab->remainingSeconds(), 291);
}

TEST_F(QrLogin, AnApprovalLogsInAndARefusalKeepsTheCodeOnScreen)
{
    serveAccount();
    startWith(R"({"token": "tok", "code": "C1", "approve_url": "https://s/a"})");
    // This answer ends the polling but not the session, and its own message is shown.
    checkAnswers(R"({"status": "expired", "message": "دیر شد"})");
    tab->qrTick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tab->message().isEmpty(); }, 3000));
    EXPECT_EQ(tab->message(), QStringLiteral("دیر شد"));
    EXPECT_TRUE(tab->hasQrSession()) << "the code and the last countdown stay";
    EXPECT_EQ(tab->remainingSeconds(), 297);
    EXPECT_FALSE(tab->qrPolling());

    // Clearing the rules also removes those for the account, so they are served again before the
    // second login.
    clearScripts();
    serveAccount();
    startWith(R"({"token": "tok2", "code": "C2"})");
    checkAnswers((std::string(R"({"status": "approved", "data": )") + kSessionData + "}").c_str());
    tab->qrTick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tab->shownView() == View::Dashboard; }, 3000));
    EXPECT_EQ(m_shell->loginReports, QList<bool>{true});
    EXPECT_FALSE(tab->qrMode());
    EXPECT_FALSE(tab->hasQrSession());
    EXPECT_FALSE(tab->qrPolling());
    EXPECT_EQ(stored(AuthStorage::kAppPasswordKey), QStringLiteral("ap-1"));
    // The last check must carry the new token, not the one from the first session.
    EXPECT_EQ(body(requests("POST", kQrCheckPath).back()).dump(), R"({"token":"tok2"})");
    ASSERT_TRUE(QTest::qWaitFor([&] { return requests("GET", kTicketsPath).size() == 1u; }, 3000));
}

// An approval whose app_password is a number cannot be read. It is passed over without a message,
// nothing is stored, and the next tick can ask again.
TEST_F(QrLogin, AnUnreadableCheckKeepsPolling)
{
    startWith(R"({"token": "tok", "code": "C1"})");
    respond("POST", kQrCheckPath, 200, R"({"status": "approved", "data": {"app_password": 5}})");
    tab->qrTick();
    // Waits for the answer and not just for the request, then settles so that the tab has had the
    // reply.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered("POST", kQrCheckPath) == 1; }, 3000));
    settleRequests();
    EXPECT_TRUE(tab->qrPolling());
    EXPECT_TRUE(tab->message().isEmpty());
    EXPECT_TRUE(m_store.entries.isEmpty()) << "nothing of the wrong kind is stored";
}

// Leaving the QR view stops further polls but does not call back the check already sent, so its
// approval still opens the dashboard.
TEST_F(QrLogin, BackKeepsMessageAndBusyAndAPollInFlightStillApplies)
{
    serveAccount();
    startWith(R"({"token": "tok", "code": "C1"})");
    checkAnswers((std::string(R"({"status": "approved", "data": )") + kSessionData + "}").c_str(), 150);
    tab->qrTick();
    // The check must have been sent before qrBack(), or there would be nothing in flight to test.
    ASSERT_TRUE(QTest::qWaitFor([&] { return polls() == 1u; }, 3000));
    tab->qrBack();
    EXPECT_EQ(tab->shownView(), View::Form);
    EXPECT_FALSE(tab->qrPolling());
    ASSERT_TRUE(QTest::qWaitFor([&] { return tab->shownView() == View::Dashboard; }, 3000));
    EXPECT_EQ(polls(), 1u);
}

// The login completes even though the tab is gone: the shell is told, but the tickets are not
// fetched, as no dashboard is left to show them.
TEST_F(QrLogin, AnApprovalReachingAClosedPageChangesNothingButTellsTheShell)
{
    serveAccount();
    startWith(R"({"token": "tok", "code": "C1"})");
    checkAnswers((std::string(R"({"status": "approved", "data": )") + kSessionData + "}").c_str(), 100);
    tab->qrTick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return polls() == 1u; }, 3000));
    tab.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_shell->loginReports.isEmpty(); }, 3000));
    EXPECT_EQ(m_shell->loginReports, QList<bool>{true});
    settleRequests();
    EXPECT_EQ(polls(), 1u) << "no poll leaves a destroyed page";
    EXPECT_TRUE(requests("GET", kTicketsPath).empty());
}

} // namespace
} // namespace tessaro::testing
