/*
 * Runs the repository's account call against the fake server of the fixture and checks when it
 * asks the service, when it answers from the summary it holds, and what it gives when a read
 * fails. A request count is how a test tells a held answer from a fresh one. The counts cover the
 * whole test, because clearing the scripts does not clear the request log.
 */
#include "unit/repositories/repository_fixture.h"

#include "unit/utils/test_text.h"

namespace tessaro::testing {
namespace {

using AccountTest = RepositoryServiceTest;

TEST_F(AccountTest, NoSessionGivesTheGuestWithoutARequest)
{
    // A user name alone is no session. Even the forced call then answers with the guest and sends
    // nothing.
    m_store.entries.insert(m_auth->accountName() + QStringLiteral("/lumora_username"), QStringLiteral("ali"));
    EXPECT_EQ(await(m_repository->account(true)), AccountInfo::guest());
    EXPECT_TRUE(requests("GET", kAccount).empty());
}

TEST_F(AccountTest, HeldSummaryAnswersUntilForcedOrLoggedOut)
{
    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    respond("GET", kAccount, 200, R"({"data": {"username": "ali", "subscription": {"percent": 40}}})");

    const AccountInfo first = await(m_repository->account());
    EXPECT_EQ(first.percent(), 40);
    m_store.entries.clear(); // emptied behind the repository's back: the held summary still stands
    EXPECT_EQ(await(m_repository->account()), first);
    EXPECT_EQ(await(m_repository->account()), first) << "the first answer from the summary left it whole";
    EXPECT_EQ(requests("GET", kAccount).size(), 1u);

    // The store was emptied above, and without a session the forced call would give the guest.
    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    clearScripts();
    respond("GET", kAccount, 200, R"({"data": {"username": "ali", "subscription": {"percent": 60}}})");
    EXPECT_EQ(await(m_repository->account(true)).percent(), 60);
    // The forced answer has replaced the held one, so 60 comes back without a third request.
    EXPECT_EQ(await(m_repository->account()).percent(), 60);
    EXPECT_EQ(requests("GET", kAccount).size(), 2u);

    respond("POST", kLogout, 200, R"({"success": true})");
    await(m_repository->logout());
    storeSession(QStringLiteral("bob"), QStringLiteral("ap2"));
    await(m_repository->account());
    // Logging out dropped the summary, so the next session has to ask again.
    EXPECT_EQ(requests("GET", kAccount).size(), 3u);
}

TEST_F(AccountTest, FailedReadGivesTheOfflineValueAndKeepsTheHeldOne)
{
    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    respond("GET", kAccount, 503, R"({"message": "busy"})");
    EXPECT_EQ(await(m_repository->account()), AccountInfo::offline(QStringLiteral("ali")));
    EXPECT_EQ(await(m_repository->account()), AccountInfo::offline(QStringLiteral("ali")));
    EXPECT_EQ(requests("GET", kAccount).size(), 2u); // the offline value is not held

    clearScripts();
    // A reply without data is still a success and is held as a logged-in account with no name.
    // That makes it distinct from the offline value, which carries "ali", so the checks below can
    // tell the two apart.
    respond("GET", kAccount, 200, R"({"success": true})");
    AccountInfo::Fields empty;
    empty.loggedIn = true;
    const AccountInfo held(empty);
    EXPECT_EQ(await(m_repository->account()), held);

    clearScripts();
    script(Json{{"method", "GET"}, {"path", std::string("/wp-json") + kAccount}, {"action", "drop"}});
    // The failed forced read answers with the offline value but leaves the held one for the next
    // plain call.
    EXPECT_EQ(await(m_repository->account(true)), AccountInfo::offline(QStringLiteral("ali")));
    EXPECT_EQ(await(m_repository->account()), held);
}

TEST_F(AccountTest, RepliesOfAnotherShapeReachTheCallerAndAreNotHeld)
{
    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    for (const char *body : {R"({"data": {"username": 7}})", R"({"data": []})", R"([])", R"("text")"}) {
        SCOPED_TRACE(body);
        clearScripts();
        respond("GET", kAccount, 200, body);
        EXPECT_THROW(await(m_repository->account()), json::JsonTypeError);
    }
    clearScripts();
    respond("GET", kAccount, 200, R"({"data": {"username": "ali"}})");
    EXPECT_TRUE(await(m_repository->account()).loggedIn());
    // Four refused replies and the good one: each call had to ask, since no refused reply was
    // held.
    EXPECT_EQ(requests("GET", kAccount).size(), 5u);
}

TEST_F(AccountTest, ReplyInFlightAtLogoutIsNotHeld)
{
    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    // The account reply arrives well after the logout has ended.
    script(Json{{"method", "GET"},
                {"path", std::string("/wp-json") + kAccount},
                {"action", "respond"},
                {"delay_ms", 1000},
                {"status", 200},
                {"body", {{"data", {{"username", "ali"}}}}}});
    respond("POST", kLogout, 200, "{}");

    // A QCoro task starts running when it is created, so the read is under way before the logout
    // begins.
    QCoro::Task<AccountInfo> inFlight = m_repository->account();
    await(m_repository->logout());
    EXPECT_TRUE(await(std::move(inFlight)).loggedIn()); // its caller still gets it

    storeSession(QStringLiteral("bob"), QStringLiteral("ap2"));
    clearScripts();
    respond("GET", kAccount, 200, R"({"data": {"username": "bob"}})");
    // Had the late reply been held, this would answer "ali".
    EXPECT_EQ(await(m_repository->account()).username(), QStringLiteral("bob"));
}

} // namespace
} // namespace tessaro::testing
