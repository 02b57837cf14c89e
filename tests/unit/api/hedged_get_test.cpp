/*
 * Checks hedged GETs, where further attempts start while earlier ones are still open and one
 * outcome settles the call. The attempts go through the real client to a local fake service, whose
 * rules stall, drop or answer chosen requests. Most tests pass a recording sender to hedgedGet,
 * which notes each attempt's request, start time and end; the others call getHedged on a client.
 * The call can return before its losing attempts have ended, so a test waits for allEnded before
 * it reads their outcomes.
 */
#include "core/api/api_client.h"
#include "core/api/auth_storage.h"
#include "core/api/http/hedged_get.h"
#include "support/fakes/fake_platform.h"
#include "service_fixture.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <memory>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using json::Json;
using namespace Qt::StringLiterals;
using testing::await;
using testing::FakeService;

// Written without /wp-json, as the client expects it. The rules given to the service need the full
// path, while its requests() adds the prefix itself.
const QString kSingle = u"/site/v1/route/single"_s;

// One attempt as the hedge sent it, and how it ended.
struct Attempt {
    RequestDescription request;
    // Counted from the start of the shared clock, so differences between attempts show the hedge
    // delay.
    qint64 launchedAtMs = 0;
    // Empty for as long as the attempt runs.
    std::optional<testing::Result> outcome;
};

// Shared by the fixture and the sender, so an attempt that ends late still has a place to record
// it. Each attempt has its own shared pointer because the vector may move its elements as it
// grows.
struct Attempts {
    QElapsedTimer clock;
    std::vector<std::shared_ptr<Attempt>> all;

    // Also true for an empty list, so tests that do not use the recording sender pass the wait in
    // TearDown at once.
    [[nodiscard]] bool allEnded() const
    {
        return std::all_of(all.begin(), all.end(), [](const auto &attempt) { return attempt->outcome.has_value(); });
    }
};

// Records the end of an attempt and then passes the same response or failure on, so the hedge
// decides as it would without the recording. The arguments are held by value because the coroutine
// goes on after the sender has returned.
QCoro::Task<HttpResponse> sendAndRecord(ApiClient *client, std::shared_ptr<Attempt> attempt)
{
    try {
        HttpResponse response = co_await client->send(attempt->request);
        attempt->outcome = testing::Result{response, std::nullopt, QString()};
        co_return response;
    } catch (const HttpFailure &failure) {
        attempt->outcome = testing::Result{std::nullopt, failure, QString()};
    }
    throw *attempt->outcome->failure;
}

// Attempts go through the real client and its hooks; the test sees each one's token and outcome.
class HedgedGetTest : public ::testing::Test {
protected:
    QCoro::Task<HttpResponse> hedged(HedgeOptions options)
    {
        attempts->clock.start();
        // The sender captures the shared attempts and not the fixture. It is no coroutine itself,
        // so an attempt is listed before its request goes out and the index follows the order of
        // launch.
        http::AttemptSender send = [client = &client, attempts = attempts](RequestDescription request) {
            auto attempt = std::make_shared<Attempt>(Attempt{std::move(request), attempts->clock.elapsed(), {}});
            attempts->all.push_back(attempt);
            return sendAndRecord(client, attempt);
        };
        return http::hedgedGet(std::move(send), kSingle, std::move(options));
    }

    static HedgeOptions options(int attemptTimeoutMs, int hedgeAfterMs, int maxAttempts)
    {
        return HedgeOptions{Json{{"post_id", 101}}, attemptTimeoutMs, hedgeAfterMs, maxAttempts};
    }

    void TearDown() override
    {
        // Nothing may still run when the client goes.
        EXPECT_TRUE(testing::waitUntil([this] { return attempts->allEnded(); }));
    }

    // Valid only for an attempt that has ended, since the outcome is read without a check.
    [[nodiscard]] const testing::Result &outcome(size_t index) const { return *attempts->all.at(index)->outcome; }

    // The order of these members matters: the log watch marks its start before the service and the
    // client can write entries, and the client needs the storage and the address of a running
    // service.
    testing::LogWatch log;
    fakes::InMemorySecureStore store;
    AuthStorage auth{store};
    FakeService service;
    ApiClient client{auth, service.baseUrl(), ApiClientTiming{.retryWaitUnitMs = 10}};
    std::shared_ptr<Attempts> attempts = std::make_shared<Attempts>();
};

// The stall rule applies once, so it holds the first attempt only. After 150 ms the second one
// starts and gets the default reply, long before the 5000 ms time-out of the first.
TEST_F(HedgedGetTest, SecondAttemptWinsWhileTheFirstStalls)
{
    service.addRules(R"({"path": "/wp-json/site/v1/route/single", "action": "stall", "times": 1})");
    const testing::Result result = await(hedged(options(5000, 150, 3)));
    ASSERT_TRUE(result.response);
    EXPECT_EQ(result.response->body["success"], true);
    ASSERT_EQ(attempts->all.size(), 2u);
    EXPECT_GE(attempts->all[1]->launchedAtMs - attempts->all[0]->launchedAtMs, 150);
    for (const auto &attempt : attempts->all) {
        EXPECT_EQ(attempt->request.receiveTimeoutMs, 5000);
        EXPECT_EQ(attempt->request.extra["noRetry"], true);
        EXPECT_EQ(attempt->request.query["post_id"], 101);
    }

    // The winner's reply returns at once, while the cancelled attempt still has to end.
    ASSERT_TRUE(testing::waitUntil([this] { return attempts->allEnded(); }));
    ASSERT_TRUE(outcome(0).failure);
    EXPECT_EQ(outcome(0).failure->kind(), HttpFailureKind::cancel);
    EXPECT_EQ(outcome(0).failure->message(), u"settled"_s);
    EXPECT_TRUE(outcome(1).response);
    EXPECT_EQ(service.requests(kSingle).size(), 2u);
    QStringList replies = log.linesWith(u"<- "_s);
    // Durations vary from run to run, so they are replaced before the lines are compared. The
    // order stays checked: the winning reply is logged before the cancelled one.
    replies.replaceInStrings(QRegularExpression(u" in \\d+ms "_s), u" in Nms "_s);
    EXPECT_EQ(replies,
              (QStringList{u"[api] <- /site/v1/route/single 200 in Nms success=true sources=2 can_play=false"_s,
                           u"[api] <- /site/v1/route/single cancel in Nms null"_s}));
}

// The first attempt gets its 404 after 800 ms. By then the second and third, started at about 250
// and 500 ms, are stalled, so the test sees a client error end the call while others are open.
TEST_F(HedgedGetTest, AClientErrorSettlesAtOnceAndCancelsTheRest)
{
    service.addRules(R"([{"path": "/wp-json/site/v1/route/single", "action": "respond", "status": 404,
                          "body": {"code": "gone"}, "delay_ms": 800, "times": 1},
                         {"path": "/wp-json/site/v1/route/single", "action": "stall"}])");
    const testing::Result result = await(hedged(options(10000, 250, 3)));
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->kind(), HttpFailureKind::badResponse);
    EXPECT_EQ(result.failure->response()->status, 404);
    EXPECT_EQ(result.failure->response()->body["code"], "gone");

    ASSERT_TRUE(testing::waitUntil([this] { return attempts->allEnded(); }));
    ASSERT_EQ(attempts->all.size(), 3u);
    EXPECT_EQ(outcome(0).failure->kind(), HttpFailureKind::badResponse);
    for (size_t i : {1u, 2u}) {
        // Cancelled rather than left to their 10 s time-out.
        EXPECT_EQ(outcome(i).failure->kind(), HttpFailureKind::cancel) << i;
        EXPECT_EQ(outcome(i).failure->message(), u"settled"_s) << i;
    }
}

// Each rule answers once with its own number, so n = 3 in the final failure proves that it came
// from the last attempt and not the first.
TEST_F(HedgedGetTest, ServerErrorsEverywhereFailWithTheLast)
{
    for (int n = 1; n <= 3; ++n) {
        const std::string rule = R"({"path": "/wp-json/site/v1/route/single", "action": "respond", "status": 503,
                                     "times": 1, "body": {"n": )" + std::to_string(n) + "}}";
        service.addRules(rule.c_str());
    }
    // With a hedge delay this long, only the failures themselves can launch the next attempts.
    const testing::Result result = await(hedged(options(5000, 60000, 3)), 10000);
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->response()->status, 503);
    EXPECT_EQ(result.failure->response()->body["n"], 3);
    EXPECT_EQ(service.requests(kSingle).size(), 3u);
}

// Both drops are used up by the first attempt, so the second meets the default reply. The hedge
// delay of 60 s is longer than the 10 s limit of the wait, so only the failure can have started
// it.
TEST_F(HedgedGetTest, AFailureWithoutReplyLaunchesTheNextAtOnce)
{
    // Qt sends a request again once when its connection closes before any reply byte: two drops fail one attempt.
    service.addRules(R"({"path": "/wp-json/site/v1/route/single", "action": "drop", "times": 2})");
    const testing::Result result = await(hedged(options(5000, 60000, 3)), 10000);
    ASSERT_TRUE(result.response);
    ASSERT_EQ(attempts->all.size(), 2u);
    ASSERT_TRUE(outcome(0).failure);
    EXPECT_EQ(outcome(0).failure->kind(), HttpFailureKind::connectionError);
}

// The attempts start at about 0, 150 and 300 ms and time out 500 ms after their own start, so the
// third is the last to fail.
TEST_F(HedgedGetTest, TimedOutAttemptsStartHedgeAfterApartAndTheLastFailureIsTheCalls)
{
    service.addRules(R"({"path": "/wp-json/site/v1/route/single", "action": "stall"})");
    const testing::Result result = await(hedged(options(500, 150, 3)));
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->kind(), HttpFailureKind::receiveTimeout);
    ASSERT_EQ(attempts->all.size(), 3u);
    // All three fail in the same way; the cancel token tells whose failure was passed on.
    EXPECT_EQ(result.failure->request().cancelToken, attempts->all[2]->request.cancelToken);
    EXPECT_GE(attempts->all[1]->launchedAtMs - attempts->all[0]->launchedAtMs, 150);
    EXPECT_GE(attempts->all[2]->launchedAtMs - attempts->all[1]->launchedAtMs, 150);
    EXPECT_EQ(service.requests(kSingle).size(), 3u); // no GET retry inside an attempt
}

// The hedge delay of 20 ms passes well before the 300 ms time-out, yet the limit of one attempt
// keeps a second request from going out.
TEST_F(HedgedGetTest, OneAttemptHasNoHedgeTimer)
{
    service.addRules(R"({"path": "/wp-json/site/v1/route/single", "action": "stall"})");
    const testing::Result result = await(client.getHedged(kSingle, options(300, 20, 1)));
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->kind(), HttpFailureKind::receiveTimeout);
    EXPECT_EQ(service.requests(kSingle).size(), 1u);
}

// A page's state may go with its services while its hedged GET runs on: the later attempts and the late
// end of the first must not reach the client's session store, and none goes out without its session.
TEST_F(HedgedGetTest, AttemptsAfterTheSessionStoreIsGoneAreNotSent)
{
    service.addRules(R"({"path": "/wp-json/site/v1/route/single", "action": "stall"})");
    // Held by pointers so that both can be destroyed in the middle of the call, which the members
    // of the fixture do not allow.
    auto session = std::make_unique<AuthStorage>(store);
    auto shortLived = std::make_unique<ApiClient>(*session, service.baseUrl());
    QCoro::Task<HttpResponse> task = shortLived->getHedged(kSingle, options(600, 100, 3));
    // The first request must have reached the service before the client goes, or the count below
    // would not show that only later attempts were held back.
    ASSERT_TRUE(testing::waitUntil([this] { return service.requests(kSingle).size() == 1; }));
    // The client goes first because it was built on the session storage.
    shortLived.reset();
    session.reset();

    // The hedge delay of 100 ms passes after both objects are gone; the count of one shows that no
    // later attempt was sent.
    const testing::Result result = await(std::move(task));
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(service.requests(kSingle).size(), 1u);
}

TEST_F(HedgedGetTest, ThroughTheClientAFirstGoodReplyAnswers)
{
    const testing::Result result = await(client.getHedged(kSingle, Json{{"post_id", 9}}));
    ASSERT_TRUE(result.response);
    EXPECT_EQ(result.response->request.extra["noRetry"], true);
    // The number 9 arrives as text, because a URL query has no types.
    EXPECT_EQ(service.requests(kSingle).at(0)["query"]["post_id"], "9");
}

} // namespace
} // namespace tessaro
