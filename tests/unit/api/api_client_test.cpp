/*
 * Exercises an API client end to end against a fake HTTP service, an in-memory credential store
 * and a captured log. A test first fills the store and adds service rules, then sends a request
 * and awaits a result that holds either a response or a failure. It then compares that result with
 * the requests the service recorded and the lines the log received. Requests name paths relative
 * to the client's base, while service rules name the same paths with the /wp-json prefix. The
 * service's request list grows throughout a test, so counts include earlier sends. The retry cases
 * depend on real elapsed time, taken from short time-outs.
 */
#include "core/api/api_client.h"
#include "core/api/auth_storage.h"
#include "support/fakes/fake_platform.h"
#include "service_fixture.h"

#include <QCoroSignal>
#include <QObject>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using json::Json;
using namespace Qt::StringLiterals;
using testing::await;
using testing::FakeService;
using testing::LogWatch;

// Short time-outs and waits, so each retry case takes well under a second.
constexpr ApiClientTiming kTiming{.connectTimeoutMs = 5000, .receiveTimeoutMs = 250, .idleConnectionMs = 3000,
                                  .retryWaitUnitMs = 80};

// A credential store whose reads wait until the test opens it.
class GatedSecureStore final : public platform::SecureStore {
public:
    // Holds the real entries. Tests fill it directly, so preparing a session does not pass through
    // the gate.
    fakes::InMemorySecureStore inner;
    // Number of reads held at the gate at this moment. It goes up before the wait and down once
    // the gate lets the read through, so a test can tell that a read has started but not finished.
    int waiting = 0;

    // The object name serves as both flag and signal: setting it emits objectNameChanged, which
    // resumes waiting reads, and the non-empty name lets later reads pass at once. The gate cannot
    // be closed again.
    void open() { m_gate.setObjectName(u"open"_s); }

    // Account and key are taken by value so that they live in the coroutine frame while it is
    // suspended. References to the caller's strings could dangle by the time the gate opens.
    QCoro::Task<std::optional<QString>> read(QString account, QString key) override
    {
        ++waiting;
        // Testing the name first matters: after open() the signal has already fired, and a read
        // that then waited for it would never resume.
        if (m_gate.objectName().isEmpty())
            co_await qCoro(&m_gate, &QObject::objectNameChanged);
        --waiting;
        co_return co_await inner.read(std::move(account), std::move(key));
    }
    // Writes and removals are not gated; only reads can be held back.
    QCoro::Task<void> write(QString account, QString key, QString value) override
    {
        return inner.write(std::move(account), std::move(key), std::move(value));
    }
    QCoro::Task<void> remove(QString account, QString key) override
    {
        return inner.remove(std::move(account), std::move(key));
    }

private:
    QObject m_gate;
};

class ApiClientTest : public ::testing::Test {
protected:
    // Puts the user name and password straight into the store under the full entry names the
    // client's session lookup uses. Calling it after the fixture has built the client is fine,
    // since the session is looked up when a request needs it.
    void storeSession(const QString &user, const QString &password)
    {
        store.entries.insert(u"tessaro.desktop.session.v2/lumora_username"_s, user);
        store.entries.insert(u"tessaro.desktop.session.v2/lumora_app_password"_s, password);
    }

    // Builds a description with only method and path set. Tests whose path is already a QString
    // pass "" and assign the path afterwards.
    static RequestDescription request(const char *method, const char *path)
    {
        RequestDescription description;
        description.method = QString::fromLatin1(method);
        description.path = QString::fromLatin1(path);
        return description;
    }

    // Returns "(none)" for an absent header, so a header that was not sent can be told apart from
    // one sent with an empty value.
    static std::string header(const fake::Json &logged, const char *name)
    {
        const auto &headers = logged["headers"];
        return headers.contains(name) ? headers[name].get<std::string>() : std::string("(none)");
    }

    // Arrival time as the service recorded it, in whole milliseconds. Only differences between two
    // requests are used.
    static qint64 timeMs(const fake::Json &logged) { return logged["time_ms"].get<qint64>(); }

    // Member order is part of the setup: the client is built from the storage and the service's
    // address, and the storage from the store. Each must be declared after what it uses, and
    // destruction then runs in the safe reverse order, with the client first.
    LogWatch log;
    fakes::InMemorySecureStore store;
    AuthStorage auth{store};
    FakeService service;
    ApiClient client{auth, service.baseUrl(), kTiming};
};

// ---------------------------------------------------------------------------------------------
// Session header

TEST_F(ApiClientTest, SessionHeaderGoesOnlyToSessionPaths)
{
    // The colon inside the password is deliberate. Basic credentials join user and password with a
    // colon, so this gives "u:p:q", which is "dTpwOnE=" in Base64; only the first colon separates
    // the two.
    storeSession(u"u"_s, u"p:q"_s);
    struct Case {
        const char *method;
        const char *path;
        bool authorized;
    };
    // Neither prefix decides alone: under /auth/ the QR, login and register calls go without the
    // session while logout and the password request carry it, and under /route/ homePage goes
    // without while single and play carry it. List each path once, because the check below expects
    // exactly one recorded request for it.
    const std::vector<Case> cases = {
        {"GET", "/lumora/v1/auth/qr", false},
        {"POST", "/lumora/v1/auth/qr/check", false},
        {"POST", "/lumora/v1/auth/login", false},
        {"POST", "/lumora/v1/auth/register", false},
        {"POST", "/lumora/v1/auth/logout", true},
        {"POST", "/lumora/v1/auth/password/request", true},
        {"GET", "/site/v1/route/homePage", false},
        {"GET", "/site/v1/route/single", true},
        {"GET", "/site/v1/route/play", true},
        {"PUT", "/lumora/v1/account/profile", true},
        {"DELETE", "/lumora/v1/account/lists/5", true},
    };
    for (const Case &c : cases) {
        const testing::Result result = await(client.send(request(c.method, c.path)));
        ASSERT_TRUE(result.response) << c.path;
        const auto logged = service.requests(QString::fromLatin1(c.path));
        ASSERT_EQ(logged.size(), 1u) << c.path;
        EXPECT_EQ(logged[0]["method"], c.method);
        EXPECT_EQ(header(logged[0], "Authorization"), c.authorized ? "Basic dTpwOnE=" : "(none)") << c.path;
        EXPECT_EQ(header(logged[0], "Accept"), "application/json") << c.path;
    }
}

TEST_F(ApiClientTest, WithoutSessionTheTrackedLineSaysMissing)
{
    // With no stored session the request still goes out, just without the header, and the log line
    // records that as session=MISSING.
    ASSERT_TRUE(await(client.get(u"/site/v1/route/single"_s, Json{{"post_id", 101}})).response);
    EXPECT_EQ(header(service.requests(u"/site/v1/route/single"_s).at(0), "Authorization"), "(none)");
    EXPECT_EQ(log.linesWith(u"-> "_s),
              QStringList{u"[api] -> GET /site/v1/route/single {post_id: 101} session=MISSING"_s});
}

TEST_F(ApiClientTest, AStoreThatFailsIsLoggedAndTheRequestGoesWithoutHeader)
{
    storeSession(u"u"_s, u"p"_s);
    // A failing store does not fail the request. The line break in the failure text comes out as a
    // space in the log, which keeps the entry on one line.
    store.failure = u"keyring locked\nfor now"_s;
    ASSERT_TRUE(await(client.post(u"/lumora/v1/auth/logout"_s)).response);
    EXPECT_EQ(header(service.requests(u"/lumora/v1/auth/logout"_s).at(0), "Authorization"), "(none)");
    // Comparing the whole log also shows that this path writes no request or reply lines of its
    // own.
    EXPECT_EQ(log.lines(),
              QStringList{u"[auth] session read failed for /lumora/v1/auth/logout: keyring locked for now"_s});
}

TEST_F(ApiClientTest, TheSessionNeverLeavesTheServiceOrigin)
{
    storeSession(u"u"_s, u"p"_s);
    FakeService elsewhere; // another port: another origin

    // An absolute URL is sent as it is, without the session even on a session-like path.
    const QString foreign = elsewhere.baseUrl() + u"/wp-json/lumora/v1/account/playset"_s;
    // The session is stored and the path looks like one that would carry it, so only the different
    // origin can be what keeps the header off.
    ASSERT_TRUE(await(client.get(foreign)).response);
    ASSERT_EQ(elsewhere.requests().size(), 1u);
    EXPECT_EQ(header(elsewhere.requests()[0], "Authorization"), "(none)");
    EXPECT_EQ(log.linesWith(elsewhere.baseUrl()), QStringList()); // URLs reach the log only in safe form

    // A redirect of a request that carries the session is not followed: the 302 is the answer.
    const std::string target = (elsewhere.baseUrl() + u"/wp-json/lumora/v1/x"_s).toStdString();
    // The rule is joined from raw string pieces because the redirect target contains a port known
    // only at run time.
    const std::string rule = R"({"path": "/wp-json/site/v1/route/single", "action": "respond", "status": 302,
        "headers": {"Location": ")" + target + R"("}, "body_text": ""})";
    service.addRules(rule.c_str());
    const testing::Result redirected = await(client.get(u"/site/v1/route/single"_s));
    ASSERT_TRUE(redirected.failure);
    EXPECT_EQ(redirected.failure->kind(), HttpFailureKind::badResponse);
    EXPECT_EQ(redirected.failure->response()->status, 302);
    // Still the one request from the absolute URL above, so the redirect target was never
    // contacted. The check below shows that the redirected request did carry the session: "u:p" is
    // "dTpw" in Base64.
    EXPECT_EQ(elsewhere.requests().size(), 1u);
    EXPECT_EQ(header(service.requests(u"/site/v1/route/single"_s).at(0), "Authorization"), "Basic dTpw");
}

// ---------------------------------------------------------------------------------------------
// Bodies, replies and failures

TEST_F(ApiClientTest, JsonBodyKeepsKeyOrderAndQueryIsEncodedInFull)
{
    // The keys are out of alphabetical order, the number has a zero fraction and the letter is
    // written as an escape. The service must receive z, a, m in that order, 30000.0 rather than
    // 30000, and the letter itself instead of its escape.
    const Json body = Json::parse(R"({"z": 1, "a": 30000.0, "m": "\u0645"})");
    RequestDescription options;
    // A plus sign left as it is can be read as a space by form decoding, and a bare ampersand
    // would start a new parameter. The value "a+b c&d" therefore travels as a%2Bb%20c%26d and
    // decodes back to the same text.
    options.query = Json{{"q", "a+b c&d"}};
    const testing::Result result = await(client.post(u"/echo"_s, body, options));
    ASSERT_TRUE(result.response);
    const auto logged = service.requests(u"/echo"_s).at(0);
    EXPECT_EQ(logged["body"], "{\"z\":1,\"a\":30000.0,\"m\":\"\u0645\"}");
    EXPECT_EQ(header(logged, "Content-Type"), "application/json");
    EXPECT_EQ(logged["raw_query"], "q=a%2Bb%20c%26d");
    EXPECT_EQ(logged["query"]["q"], "a+b c&d");
    EXPECT_EQ(result.response->request.method, u"POST"_s);
    EXPECT_TRUE(result.response->request.extra["t0"].is_number_integer());
}

TEST_F(ApiClientTest, RepliesAreDecodedByContentType)
{
    struct Case {
        const char *path;
        const char *body; // dump of the decoded body
    };
    // Bodies are compared as JSON dumps, so plain text shows up as a quoted string. An empty body
    // and a literal JSON null both decode to null, and a caller cannot tell them apart by the
    // body.
    const std::vector<Case> cases = {
        {"/site/v1/route/homePage", R"({"home":true})"},
        {"/text", R"("plain words")"},
        {"/problem", R"({"problem":1})"},
        {"/empty", "null"},
        {"/json-null", "null"},
    };
    for (const Case &c : cases) {
        const testing::Result result = await(client.get(QString::fromLatin1(c.path)));
        ASSERT_TRUE(result.response) << c.path;
        EXPECT_EQ(result.response->status, 200);
        EXPECT_EQ(result.response->body.dump(), c.body) << c.path;
    }
}

// Large replies are parsed on another thread; what they decode to, and how they fail, must not change.
TEST_F(ApiClientTest, LargeRepliesDecodeAsSmallOnes)
{
    Json rows = Json::array();
    // The titles mix Persian letters with digits, so multi-byte text is covered as well as size.
    for (int index = 0; index < 2000; ++index)
        rows.push_back({{"post_id", index}, {"title", "فیلم " + std::to_string(index)}});
    const Json page{{"home_widgets", rows}};
    const std::string pageText = page.dump();
    // Guards the premise of the test: if the rows ever shrink to 65536 bytes or fewer, it stops
    // here instead of passing on a page that is no longer large.
    ASSERT_GT(pageText.size(), 64u * 1024);
    // Dropping only the closing brace means the parser finds the error at the very end, after it
    // has read all the rows.
    const std::string broken = pageText.substr(0, pageText.size() - 1);
    // The page is embedded as a string inside the rules. Building them as JSON and dumping them
    // escapes its quotes correctly.
    const Json routes = Json::array({
        {{"path", "/wp-json/large"}, {"action", "respond"}, {"body_text", pageText}},
        {{"path", "/wp-json/large-broken"}, {"action", "respond"}, {"body_text", broken}},
        {{"path", "/wp-json/large-broken-error"}, {"action", "respond"}, {"status", 502}, {"body_text", broken}},
    });
    service.addRules(routes.dump().c_str());

    const testing::Result whole = await(client.get(u"/large"_s));
    ASSERT_TRUE(whole.response);
    EXPECT_EQ(whole.response->body, page);

    struct Case {
        QString path;
        HttpFailureKind kind;
        bool keepsText;
    };
    // The same broken text gives two outcomes. With a successful status the reply is unusable and
    // the failure has no response; with 502 the status matters more, so the failure keeps a
    // response whose body is the raw text as a JSON string.
    for (const Case &c : {Case{u"/large-broken"_s, HttpFailureKind::unknown, false},
                          Case{u"/large-broken-error"_s, HttpFailureKind::badResponse, true}}) {
        RequestDescription post = request("POST", "");
        post.path = c.path;
        const testing::Result result = await(client.send(post));
        ASSERT_TRUE(result.failure) << c.path.toStdString();
        EXPECT_EQ(failureKindName(result.failure->kind()), failureKindName(c.kind)) << c.path.toStdString();
        // Must be an ASSERT: the next check dereferences the response when one is expected.
        ASSERT_EQ(result.failure->response().has_value(), c.keepsText) << c.path.toStdString();
        if (c.keepsText) {
            EXPECT_EQ(result.failure->response()->body, Json(broken));
        }
    }
}

TEST_F(ApiClientTest, FailureKinds)
{
    service.addRules(R"([{"path": "/wp-json/lumora/v1/missing", "action": "respond", "status": 404,
                          "body": {"code": "rest_no_route"}},
                         {"path": "/wp-json/lumora/v1/cut", "action": "cut", "bytes": 3}])");
    // Nothing listens on this port, so the connection is refused at once without waiting for a
    // time-out.
    const QString refused = u"http://127.0.0.1:%1/x"_s.arg(testing::unusedPort());
    struct Case {
        QString path;
        HttpFailureKind kind;
        std::optional<int> status;
        const char *body;
        const char *messagePart;
    };
    // The body column is compared only when a status is expected; the other rows leave it empty
    // because their failures carry no response.
    const std::vector<Case> cases = {
        {u"/lumora/v1/missing"_s, HttpFailureKind::badResponse, 404, R"({"code":"rest_no_route"})", "status 404"},
        // A broken JSON body of a failed reply stays as text, so the status still reaches the caller.
        {u"/broken-error"_s, HttpFailureKind::badResponse, 502, R"("{not json")", "status 502"},
        {u"/broken"_s, HttpFailureKind::unknown, std::nullopt, "", "no valid JSON"},
        {u"/lumora/v1/cut"_s, HttpFailureKind::connectionError, std::nullopt, "", "Connection closed"},
        {refused, HttpFailureKind::connectionError, std::nullopt, "", "Connection refused"},
    };
    for (const Case &c : cases) {
        RequestDescription post = request("POST", "");
        post.path = c.path; // POST: no retry
        const testing::Result result = await(client.send(post));
        ASSERT_TRUE(result.failure) << c.path.toStdString();
        EXPECT_EQ(failureKindName(result.failure->kind()), failureKindName(c.kind)) << c.path.toStdString();
        EXPECT_EQ(result.failure->response().has_value(), c.status.has_value()) << c.path.toStdString();
        if (c.status) {
            EXPECT_EQ(result.failure->response()->status, *c.status);
            EXPECT_EQ(result.failure->response()->body.dump(), c.body);
        }
        EXPECT_TRUE(result.failure->message().contains(QString::fromLatin1(c.messagePart)))
            << result.failure->message().toStdString();
        // The message must not reveal the host, even for the refused row whose path is an absolute
        // URL. The request kept in the failure still holds that path exactly as the caller gave
        // it.
        EXPECT_FALSE(result.failure->message().contains(u"127.0.0.1"_s)) << result.failure->message().toStdString();
        EXPECT_EQ(result.failure->request().path, c.path);
    }
}

TEST_F(ApiClientTest, CancelTokenEndsARequestWithItsReason)
{
    service.addRules(R"({"path": "/wp-json/lumora/v1/slow", "action": "stall"})");
    RequestDescription slow = request("GET", "/lumora/v1/slow");
    // Overrides the fixture's 250 ms for this request alone. Otherwise the stalled GET could time
    // out and be retried before the cancel arrives, and the kind and count below would differ.
    slow.receiveTimeoutMs = 10000;
    slow.cancelToken = std::make_shared<CancelToken>();
    QCoro::Task<HttpResponse> task = client.send(slow);
    // Waiting until the service has seen the request makes sure the cancel hits one in flight,
    // which is a different case from the token cancelled beforehand at the end.
    ASSERT_TRUE(testing::waitUntil([&] { return service.requests(u"/lumora/v1/slow"_s).size() == 1; }));
    slow.cancelToken->cancel(u"leaving the page"_s);
    const testing::Result result = await(std::move(task));
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->kind(), HttpFailureKind::cancel);
    EXPECT_EQ(result.failure->message(), u"leaving the page"_s);
    EXPECT_EQ(service.requests(u"/lumora/v1/slow"_s).size(), 1u); // a cancel is not retried

    // A token cancelled before the request goes out: nothing is sent.
    const testing::Result early = await(client.send(slow));
    ASSERT_TRUE(early.failure);
    EXPECT_EQ(early.failure->kind(), HttpFailureKind::cancel);
    EXPECT_EQ(service.requests(u"/lumora/v1/slow"_s).size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// GET retry

TEST_F(ApiClientTest, TimedOutGetIsRetriedAfterBothWaits)
{
    // The rule is used up after two stalls, so the third attempt gets the service's normal reply.
    service.addRules(R"({"path": "/wp-json/site/v1/route/homePage", "action": "stall", "times": 2})");
    const testing::Result result = await(client.get(u"/site/v1/route/homePage"_s));
    ASSERT_TRUE(result.response) << result.failure->message().toStdString();
    EXPECT_EQ(result.response->body.dump(), R"({"home":true})");
    EXPECT_EQ(result.response->request.extra["retryAttempt"], 2);
    const auto sent = service.requests(u"/site/v1/route/homePage"_s);
    ASSERT_EQ(sent.size(), 3u);
    // Each gap: the receive time-out, then the wait of (n + 1) units. The server sees the arrivals in
    // whole milliseconds and the first one after its connection was set up, hence the small slack.
    constexpr int slackMs = 5;
    // With a 250 ms time-out and an 80 ms unit the gaps are at least 250 + 80 = 330 ms and 250 +
    // 160 = 410 ms, checked as 325 and 405 after the slack. There is no upper bound, since a busy
    // machine may take longer.
    EXPECT_GE(timeMs(sent[1]) - timeMs(sent[0]), kTiming.receiveTimeoutMs + 1 * kTiming.retryWaitUnitMs - slackMs);
    EXPECT_GE(timeMs(sent[2]) - timeMs(sent[1]), kTiming.receiveTimeoutMs + 2 * kTiming.retryWaitUnitMs - slackMs);
}

TEST_F(ApiClientTest, WhatIsNotRetried)
{
    // Neither rule has a "times" limit, so a wrongly retried request would meet the same answer
    // again and show up as an extra recorded request.
    service.addRules(R"([{"path": "/wp-json/lumora/v1/error", "action": "respond", "status": 500, "body": {}},
                         {"path": "/wp-json/lumora/v1/stall", "action": "stall"}])");
    struct Case {
        const char *name;
        RequestDescription request;
        HttpFailureKind kind;
        QString path;
    };
    RequestDescription error = request("GET", "/lumora/v1/error");
    // Words of the retry rule in the URL must not make a 500 look transient.
    error.query = Json{{"s", "Connection closed"}};
    RequestDescription noRetry = request("GET", "/lumora/v1/stall");
    noRetry.extra = Json{{"noRetry", true}};
    const std::vector<Case> cases = {
        {"500", error, HttpFailureKind::badResponse, u"/lumora/v1/error"_s},
        {"POST time-out", request("POST", "/lumora/v1/stall"), HttpFailureKind::receiveTimeout, u"/lumora/v1/stall"_s},
        {"noRetry", noRetry, HttpFailureKind::receiveTimeout, u"/lumora/v1/stall"_s},
    };
    size_t before = 0;
    for (const Case &c : cases) {
        // Two cases share the stall path, so the count is taken before each send: the first goes
        // from 0 to 1, the second from 1 to 2.
        before = service.requests(c.path).size();
        const testing::Result result = await(client.send(c.request));
        ASSERT_TRUE(result.failure) << c.name;
        EXPECT_EQ(result.failure->kind(), c.kind) << c.name;
        EXPECT_EQ(service.requests(c.path).size(), before + 1) << c.name;
    }
}

TEST_F(ApiClientTest, ARetryThatFailsReportsTheFirstFailure)
{
    // Rules for one path apply in order: the stall is used once, then the 404 answers the retry.
    // The caller gets the original time-out without a response, and the 404 neither replaces it
    // nor starts another retry.
    service.addRules(R"([
        {"path": "/wp-json/site/v1/route/homePage", "action": "stall", "times": 1},
        {"path": "/wp-json/site/v1/route/homePage", "action": "respond", "status": 404, "body": {}}])");
    const testing::Result result = await(client.get(u"/site/v1/route/homePage"_s));
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->kind(), HttpFailureKind::receiveTimeout);
    EXPECT_FALSE(result.failure->response());
    EXPECT_EQ(service.requests(u"/site/v1/route/homePage"_s).size(), 2u);
}

TEST_F(ApiClientTest, ARetryRunsToItsEndWhenNobodyAwaitsAnyMore)
{
    service.addRules(R"({"path": "/wp-json/site/v1/route/single", "action": "stall", "times": 1})");
    {
        // Only the client and the task end with this block. The fixture's storage lives on, which
        // is what still allows the retry to be sent, in contrast to the next test.
        ApiClient shortLived(auth, service.baseUrl(), kTiming);
        QCoro::Task<HttpResponse> dropped = shortLived.get(u"/site/v1/route/single"_s);
    } // the caller and even the client are gone
    // With no task left to await, the reply's log line is the only sign that the retry finished.
    EXPECT_TRUE(log.waitForLine(u"<- /site/v1/route/single 200"_s));
    EXPECT_EQ(service.requests(u"/site/v1/route/single"_s).size(), 2u);
}

TEST_F(ApiClientTest, ARetryIsNotSentOnceTheSessionStoreIsGone)
{
    service.addRules(R"({"path": "/wp-json/site/v1/route/single", "action": "stall", "times": 1})");
    auto session = std::make_unique<AuthStorage>(store);
    auto shortLived = std::make_unique<ApiClient>(*session, service.baseUrl(), kTiming);
    QCoro::Task<HttpResponse> task = shortLived->get(u"/site/v1/route/single"_s);
    // The first attempt must have reached the service before the objects go, so that the single
    // request counted at the end is that attempt and not a retry.
    ASSERT_TRUE(testing::waitUntil([this] { return service.requests(u"/site/v1/route/single"_s).size() == 1; }));
    // The client goes first because it was built on the storage. The fixture's store stays alive;
    // losing the storage is enough to stop the retry.
    shortLived.reset();
    session.reset();

    const testing::Result result = await(std::move(task));
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->kind(), HttpFailureKind::receiveTimeout) << "the failure that started the retry";
    EXPECT_EQ(service.requests(u"/site/v1/route/single"_s).size(), 1u);
}

// A session read still in the store when the client and its storage go ends in the store, not in them.
TEST_F(ApiClientTest, ASessionReadOutlivesTheStorageThatStartedIt)
{
    GatedSecureStore gated;
    gated.inner.entries.insert(u"tessaro.desktop.session.v2/lumora_username"_s, u"u"_s);
    gated.inner.entries.insert(u"tessaro.desktop.session.v2/lumora_app_password"_s, u"p"_s);
    auto session = std::make_unique<AuthStorage>(gated);
    auto shortLived = std::make_unique<ApiClient>(*session, service.baseUrl(), kTiming);
    QCoro::Task<HttpResponse> task = shortLived->get(u"/site/v1/route/single"_s);
    // No event loop has run yet: get() itself runs up to the gated read before returning. That
    // puts the read in progress when the client and its storage are destroyed.
    ASSERT_EQ(gated.waiting, 1);
    shortLived.reset();
    session.reset();
    gated.open();

    const testing::Result result = await(std::move(task));
    ASSERT_TRUE(result.response);
    // The read that was already under way still delivers the session, so this first attempt goes
    // out with the header. In the test above the storage was gone before the retry needed it, and
    // nothing more was sent.
    EXPECT_EQ(header(service.requests(u"/site/v1/route/single"_s).at(0), "Authorization"), "Basic dTpw");
}

TEST_F(ApiClientTest, RefusedAndClosedConnectionsAreRetried)
{
    ApiClient refused(auth, u"http://127.0.0.1:%1"_s.arg(testing::unusedPort()), kTiming);
    const testing::Result noServer = await(refused.get(u"/site/v1/route/homePage"_s));
    ASSERT_TRUE(noServer.failure);
    EXPECT_EQ(noServer.failure->kind(), HttpFailureKind::connectionError);
    EXPECT_TRUE(noServer.failure->message().startsWith(u"Connection refused"_s));
    // The reported request belongs to the first attempt, so its retry counter is absent or 0 even
    // though later attempts were made.
    EXPECT_EQ(noServer.failure->request().extra.value("retryAttempt", 0), 0); // the first failure

    // A body cut short, then a whole one.
    service.addRules(R"({"path": "/wp-json/site/v1/route/homePage", "action": "cut", "bytes": 2, "times": 1})");
    const testing::Result cut = await(client.get(u"/site/v1/route/homePage"_s));
    ASSERT_TRUE(cut.response);
    // The refused attempts went to another port, so these two are the cut reply and its retry.
    EXPECT_EQ(service.requests(u"/site/v1/route/homePage"_s).size(), 2u);
}

TEST_F(ApiClientTest, NoConnectionWithinTheConnectTimeOutIsRetried)
{
    // Takes the TCP connection but never answers the TLS handshake, so the request never goes out.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    int connections = 0;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        // One signal may stand for several connections, so the queue is drained. Counting sockets
        // this way counts attempts, as no request ever becomes readable here.
        while (silent.hasPendingConnections()) {
            silent.nextPendingConnection()->setParent(&silent);
            ++connections;
        }
    });
    // A short connect time-out beside a long receive time-out shows which one applies: the TLS
    // handshake still counts as connecting, and the kind checked below is connectionTimeout.
    ApiClient tls(auth, u"https://127.0.0.1:%1"_s.arg(silent.serverPort()),
                  ApiClientTiming{.connectTimeoutMs = 150, .receiveTimeoutMs = 5000, .retryWaitUnitMs = 10});
    // A slow request of the same client elsewhere, alive while the time-outs drop the stuck connections.
    service.addRules(R"({"path": "/wp-json/site/v1/route/homePage", "action": "delay", "delay_ms": 700})");
    RequestDescription slow = request("GET", "");
    slow.path = service.baseUrl() + u"/wp-json/site/v1/route/homePage"_s;
    // With retries on, a request broken by the dropped connections could recover on a second
    // attempt and hide the damage. Without them, success means that it was left alone.
    slow.extra = Json{{"noRetry", true}};
    QCoro::Task<HttpResponse> inFlight = tls.send(slow);

    const testing::Result result = await(tls.get(u"/site/v1/route/homePage"_s));
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->kind(), HttpFailureKind::connectionTimeout);
    EXPECT_EQ(connections, 3); // each retry on a new connection, not queued behind the stuck one
    EXPECT_TRUE(await(std::move(inFlight)).response);
}

// ---------------------------------------------------------------------------------------------
// Log lines of tracked paths

TEST_F(ApiClientTest, TrackedPathsWriteTimedLines)
{
    storeSession(u"u"_s, u"p"_s);
    service.addRules(R"([{"path": "/wp-json/site/v1/route/play", "action": "respond", "status": 403,
                          "body": {"success": false, "code": "no_plan", "message": "buy one"}},
                         {"path": "/wp-json/lumora/v1/progress/resume", "action": "stall"}])");
    EXPECT_TRUE(await(client.get(u"/site/v1/route/single"_s, Json{{"post_id", 7}, {"lang", "fa"}})).response);
    EXPECT_TRUE(await(client.get(u"/site/v1/route/play"_s, Json{{"post_id", 7}})).failure);
    RequestDescription resume = request("GET", "/lumora/v1/progress/resume");
    // Keeps the time-out to a single attempt, so the path contributes one request line and one
    // reply line.
    resume.extra = Json{{"noRetry", true}};
    EXPECT_TRUE(await(client.send(resume)).failure);
    EXPECT_TRUE(await(client.get(u"/site/v1/route/advancedsearch"_s, Json{{"url", "?a=b"}, {"paged", 2}})).response);
    EXPECT_TRUE(await(client.get(u"/site/v1/route/advancedsearch"_s)).response);
    EXPECT_TRUE(await(client.get(u"/lumora/v1/progress/continue"_s)).response); // a session path, not tracked

    QStringList lines = log.lines();
    // Durations vary from run to run, so they are masked before the whole log is compared. The
    // exact list also proves that the untracked session path wrote nothing.
    lines.replaceInStrings(QRegularExpression(u" in \\d+ms "_s), u" in Nms "_s);
    EXPECT_EQ(lines, (QStringList{
                         u"[api] -> GET /site/v1/route/single {post_id: 7, lang: fa} session=sent"_s,
                         u"[api] <- /site/v1/route/single 200 in Nms success=true sources=2 can_play=false"_s,
                         u"[api] -> GET /site/v1/route/play {post_id: 7} session=sent"_s,
                         u"[api] <- /site/v1/route/play 403 in Nms success=false code=no_plan message=buy one"_s,
                         u"[api] -> GET /lumora/v1/progress/resume {} session=sent"_s,
                         u"[api] <- /lumora/v1/progress/resume receiveTimeout in Nms null"_s,
                         u"[api] -> GET /site/v1/route/advancedsearch paged=2"_s,
                         u"[api] <- /site/v1/route/advancedsearch 200 in Nms "_s,
                         u"[api] -> GET /site/v1/route/advancedsearch paged=null"_s,
                         u"[api] <- /site/v1/route/advancedsearch 200 in Nms "_s,
                     }));
}

// The service's words and the addresses it hands out reach the log as they come: a line break in
// either must not end the entry and forge the next one.
TEST_F(ApiClientTest, ControlCharactersFromTheServiceStayInsideOneLine)
{
    storeSession(u"u"_s, u"p"_s);
    // This is a raw string, so the escapes reach the JSON parser unchanged and become real control
    // characters in the message. Those in the stream address are percent-encoded instead.
    service.addRules(R"({"path": "/wp-json/site/v1/route/play", "action": "respond", "status": 200,
                         "body": {"success": true, "message": "no\nplan\rleft\u0000here",
                                  "data": {"stream_url": "https://cdn.test/v/f.mp4%0A%0D%00%0A2024-05-01T14:03:07.123%20[auth]%20ok"}}})");
    EXPECT_TRUE(await(client.get(u"/site/v1/route/play"_s, Json{{"post_id", 7}})).response);

    QStringList lines = log.lines();
    lines.replaceInStrings(QRegularExpression(u" in \\d+ms "_s), u" in Nms "_s);
    // Each control character gets a visible or harmless form: the line feed becomes a space, the
    // carriage return \r and the zero character \x00. In the address the folder is shortened to an
    // ellipsis and %20 is decoded, but %0A, %0D and %00 stay encoded, because decoding them would
    // bring the line break back.
    EXPECT_EQ(lines, (QStringList{
                         u"[api] -> GET /site/v1/route/play {post_id: 7} session=sent"_s,
                         u"[api] <- /site/v1/route/play 200 in Nms success=true message=no plan\\rleft\\x00here "
                         u"stream=https://cdn.test/\u2026/f.mp4%0A%0D%00%0A2024-05-01T14:03:07.123 [auth] ok"_s,
                     }));
}

} // namespace
} // namespace tessaro
