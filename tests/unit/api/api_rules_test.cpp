/*
 * Checks the rules that shape an API request and its reply without sending one: which paths carry
 * a session or are tracked, which failures are retried, what the log text says, how the URL and
 * headers are built and how bodies are decoded. Most tests hold a table of cases and run one loop
 * over it, printing part of the row on a mismatch so that the failing case can be found. The
 * functions get hand-built values, so no service or stored session takes part. Many expected
 * values are exact text, so a change in order, rounding or escaping shows up here.
 */
#include "core/api/api_client.h"
#include "core/api/api_endpoints.h"
#include "core/api/http/api_rules.h"
#include "core/api/http/outgoing_request.h"
#include "core/api/http/reply_body.h"
#include "core/api/http/request_target.h"
#include "core/api/http/route_table.h"

#include <gtest/gtest.h>

namespace tessaro::http {
namespace {

using json::Json;
using namespace Qt::StringLiterals;

// The failure has no reply and an empty request, so the retry rules can judge it by kind and
// message only.
HttpFailure failureOf(HttpFailureKind kind, const QString &message)
{
    return HttpFailure(kind, std::nullopt, message, RequestDescription{});
}

// The two flags are independent: advancedsearch is tracked without a session, while auth/logout
// has a session and is not tracked.
TEST(PathRules, SessionAndTrackedPaths)
{
    struct Case {
        const char *path;
        bool session;
        bool tracked;
    };
    // Under /lumora/v1/auth/ the prefix alone does not decide: login, register and the qr paths go
    // without a session, but logout and password/request need one.
    const std::vector<Case> cases = {
        {"/site/v1/route/play", true, true},
        {"/site/v1/route/single", true, true},
        {"/site/v1/route/advancedsearch", false, true},
        {"/site/v1/route/homePage", false, false},
        {"/site/v1/route/single/", false, false}, // equality, not a prefix
        {"/site/v1/route/single?post_id=1", false, false},
        {"/lumora/v1/auth/login", false, false},
        {"/lumora/v1/auth/register", false, false},
        {"/lumora/v1/auth/qr", false, false},
        {"/lumora/v1/auth/qr/check", false, false},
        {"/lumora/v1/auth/logout", true, false},
        {"/lumora/v1/auth/password/request", true, false},
        {"/lumora/v1/account/playset", true, true},
        {"/lumora/v1/progress/resume", true, true},
        {"/lumora/v1/progress/continue", true, false},
        {"/x/account/playset", false, true}, // "contains" without the session prefix
        {"/lumora/v2/account", false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(routeRules(QString::fromLatin1(c.path)).session, c.session) << c.path;
        EXPECT_EQ(routeRules(QString::fromLatin1(c.path)).tracked, c.tracked) << c.path;
    }
}

// The three time-outs are transient even with an empty message. For connectionError the text
// decides: "Connection refused" is transient, "TLS handshake failed" is not.
TEST(RetryRule, TransientFailures)
{
    struct Case {
        HttpFailureKind kind;
        const char *message;
        bool transient;
    };
    // Both rows of kind unknown differ only in their message, so rewording an error text can
    // change whether a request is sent again.
    const std::vector<Case> cases = {
        {HttpFailureKind::connectionTimeout, "", true},
        {HttpFailureKind::receiveTimeout, "", true},
        {HttpFailureKind::sendTimeout, "", true},
        {HttpFailureKind::connectionError, "Connection refused", true},
        {HttpFailureKind::connectionError, "Connection closed before the reply was complete", true},
        {HttpFailureKind::unknown, "HttpException: broken", true},
        {HttpFailureKind::connectionError, "SocketException: HostNotFoundError", true},
        {HttpFailureKind::connectionError, "TLS handshake failed", false},
        {HttpFailureKind::badResponse, "The service answered with status 500", false},
        {HttpFailureKind::cancel, "settled", false},
        {HttpFailureKind::unknown, "connection closed", false}, // the test is case-sensitive
    };
    for (const Case &c : cases)
        EXPECT_EQ(isTransient(failureOf(c.kind, QString::fromLatin1(c.message))), c.transient) << c.message;
}

// The failure stays a receive time-out through the whole table, so a different answer can come
// only from the method or from extra.
TEST(RetryRule, OnlyTransientGetsWithRetriesLeft)
{
    const HttpFailure timeout = failureOf(HttpFailureKind::receiveTimeout, QString());
    struct Case {
        const char *method;
        Json extra;
        bool retried;
    };
    // The method matches in either case. A missing retryAttempt or the value 1 leaves a retry, and
    // 2 uses them up.
    const std::vector<Case> cases = {
        {"GET", Json::object(), true},
        {"get", Json::object(), true},
        {"GET", {{"retryAttempt", 1}}, true},
        {"GET", {{"retryAttempt", 2}}, false},
        {"GET", {{"noRetry", true}}, false},
        {"GET", {{"noRetry", 1}}, true}, // only the value true turns it off
        {"POST", Json::object(), false},
        {"PUT", Json::object(), false},
        {"DELETE", Json::object(), false},
    };
    for (const Case &c : cases) {
        RequestDescription request;
        request.method = QString::fromLatin1(c.method);
        request.extra = c.extra;
        EXPECT_EQ(shouldRetry(request, timeout), c.retried) << c.method << " " << c.extra.dump();
    }
    // Method and extra would allow a retry here; the kind of the failure alone refuses it.
    RequestDescription get;
    get.method = u"GET"_s;
    EXPECT_FALSE(shouldRetry(get, failureOf(HttpFailureKind::badResponse, u"status 500"_s)));
}

// The start time is read from "t0" in extra and subtracted from the given time: 1250 - 1000 gives
// 250ms. Without a usable start the text is a question mark, not a wrong number.
TEST(LogText, Elapsed)
{
    RequestDescription request;
    EXPECT_EQ(elapsed(request, 5000), u"?"_s);
    request.extra = {{"t0", 1000}};
    EXPECT_EQ(elapsed(request, 1250), u"250ms"_s);
    // 1000.0 has the same value as 1000 but is a floating-point JSON number, and that is not
    // accepted as a start time.
    request.extra = {{"t0", 1000.0}};
    EXPECT_EQ(elapsed(request, 1250), u"?"_s);
}

// The order of the parts is fixed by summarize and not by the body: in the last row "code" comes
// before "success", yet the text begins with success=false.
TEST(LogText, Summaries)
{
    struct Case {
        Json body;
        QString summary;
    };
    // Plain text is cut to 200 characters and an ellipsis, so 300 letters leave 201 characters. A
    // message inside an object is cut earlier, at 120.
    const QString long300(300, u'x');
    // Null is treated by field: success and can_play are printed as null, code and message are
    // left out. Of the six download rows only the urls "u" and 7 count, since empty, null and
    // missing urls and the plain string do not, hence "with url: 2". Addresses keep their scheme,
    // host and last path segment; the query is dropped, so a token in it does not reach the log. A
    // line break in a message becomes a space, which keeps an entry on one line.
    const std::vector<Case> cases = {
        {Json::parse(R"({"success": true, "data": {"sources": [1, 2], "can_play": false}})"),
         u"success=true sources=2 can_play=false"_s},
        {Json(long300.toStdString()), QString(200, u'x') + QChar(0x2026)},
        {Json(), u"null"_s},
        {Json::parse(R"([1, "a"])"), uR"([1,"a"])"_s},
        {Json::object(), QString()},
        {Json::parse(R"({"success": null, "code": null, "message": null})"), u"success=null"_s},
        {Json::parse(R"({"code": "rest_forbidden", "message": "no\nway", "data": {"status": 403}})"),
         u"code=rest_forbidden message=no way"_s},
        {Json::parse(R"({"message": ")" + std::string(130, 'm') + R"("})"),
         u"message="_s + QString(120, u'm') + QChar(0x2026)},
        // Without an object under "data" the body itself is read.
        {Json::parse(R"({"data": [1], "can_download": true, "stream_url": "https://cdn.example/a/b/v.m3u8?token=s"})"),
         u"stream=https://cdn.example/\u2026/v.m3u8 can_download=true"_s},
        {Json::parse(R"({"data": {"download_rows": [{"url": "u"}, {"url": ""}, {"url": null}, {}, "x", {"url": 7}],
                                   "trailer_url": "http://t.example/x.mp4", "can_play": null}})"),
         u"can_play=null download_rows=6 (with url: 2) trailer=http://t.example/\u2026/x.mp4"_s},
        {Json::parse(R"({"code": 12, "success": false})"), u"success=false code=12"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(summarize(c.body), c.summary) << c.body.dump();
}

// This text is for reading and not for sending: the space in "a b" stays as it is and null is
// spelled out, whereas requestUrl encodes the space and sends null as an empty value.
TEST(LogText, QueryText)
{
    EXPECT_EQ(queryText(Json::object()), u"{}"_s);
    EXPECT_EQ(queryText(Json::parse(R"({"post_id": 101, "s": "a b", "r": 7.0, "n": null})")),
              u"{post_id: 101, s: a b, r: 7.0, n: null}"_s);
}

// Resolving a path that starts with a slash against the root by URL rules would drop
// /base/wp-json, so the two are joined as text.
TEST(RequestTarget, JoinsTheRootAsTextAndEncodesTheQueryInFull)
{
    const QString root = u"https://svc.example/base/wp-json"_s;
    struct Case {
        QString path;
        Json query;
        QByteArray url;
    };
    // Values are escaped completely so that one decoding gives them back: a plus becomes %2B
    // because servers often read a bare plus as a space, and the percent sign of an existing %20
    // becomes %25, giving %2520. A path that already has a query is continued with an ampersand
    // instead of a second question mark.
    const std::vector<Case> cases = {
        {u"/site/v1/route/single"_s, Json::object(), "https://svc.example/base/wp-json/site/v1/route/single"},
        {u"/s"_s, Json::parse(R"({"b": "x+y z&w=v", "a": 2, "f": 1.5, "t": true, "n": null})"),
         "https://svc.example/base/wp-json/s?b=x%2By%20z%26w%3Dv&a=2&f=1.5&t=true&n="},
        {u"/s"_s, Json::parse(R"({"url": "?genre=a%20b&year=2020"})"),
         "https://svc.example/base/wp-json/s?url=%3Fgenre%3Da%2520b%26year%3D2020"},
        {u"/s?fixed=1"_s, Json::parse(R"({"k": "v"})"), "https://svc.example/base/wp-json/s?fixed=1&k=v"},
        {u"/s"_s, Json::parse(R"({"name": "\u0641\u06cc\u0644\u0645"})"),
         "https://svc.example/base/wp-json/s?name=%D9%81%DB%8C%D9%84%D9%85"},
        {ApiEndpoints::accountListItems(u"a/b?c#d"_s), Json::object(),
         "https://svc.example/base/wp-json/lumora/v1/account/lists/a%2Fb%3Fc%23d/items"},
        // An absolute URL ignores the root.
        {u"https://files.example/get/app.dmg"_s, Json::object(), "https://files.example/get/app.dmg"},
    };
    // The encoded bytes are compared because the default text form of QUrl decodes some escapes
    // and would hide a difference.
    for (const Case &c : cases)
        EXPECT_EQ(requestUrl(root, c.path, c.query).toEncoded(), c.url) << c.path.toStdString();
}

// Scheme, host and port must all agree. Host names ignore case, and a missing port means the
// default of the scheme, so :443 equals no port for https.
TEST(RequestTarget, SameOrigin)
{
    const QUrl root(u"https://svc.example/wp-json"_s);
    EXPECT_TRUE(sameOrigin(root, QUrl(u"https://SVC.example:443/x"_s)));
    EXPECT_FALSE(sameOrigin(root, QUrl(u"http://svc.example/x"_s)));
    EXPECT_FALSE(sameOrigin(root, QUrl(u"https://svc.example:8443/x"_s)));
    // A comparison by text prefix would accept this host, because it begins with the host of the
    // root.
    EXPECT_FALSE(sameOrigin(root, QUrl(u"https://svc.example.evil/x"_s)));
    // The host here is "evil"; "user" is user information and svc.example is only a path.
    EXPECT_FALSE(sameOrigin(root, QUrl(u"https://user@evil/svc.example"_s)));
}

// An Authorization header, from the session or from the caller, switches redirects to manual, so
// Qt does not follow one with the credentials by itself. Content-Type is set only when there is a
// body. Header names ignore case, so the caller's "accept" replaces the default value.
TEST(OutgoingRequest, HeadersAndConnectionSettings)
{
    const QUrl url(u"https://svc.example/wp-json/x"_s);
    struct Case {
        const char *name;
        std::optional<Json> body;
        QList<QPair<QByteArray, QByteArray>> headers;
        std::optional<QString> session;
        QByteArray accept, contentType, authorization;
        QNetworkRequest::RedirectPolicy redirects;
    };
    const std::vector<Case> cases = {
        {"plain", std::nullopt, {}, std::nullopt, "application/json", "", "",
         QNetworkRequest::NoLessSafeRedirectPolicy},
        {"session", std::nullopt, {}, u"Basic dTpw"_s, "application/json", "", "Basic dTpw",
         QNetworkRequest::ManualRedirectPolicy},
        {"body", Json::object(), {}, std::nullopt, "application/json", "application/json", "",
         QNetworkRequest::NoLessSafeRedirectPolicy},
        {"own headers", std::nullopt, {{"accept", "text/html"}, {"authorization", "Bearer t"}}, std::nullopt,
         "text/html", "", "Bearer t", QNetworkRequest::ManualRedirectPolicy},
    };
    for (const Case &c : cases) {
        RequestDescription request;
        request.body = c.body;
        request.headers = c.headers;
        const QNetworkRequest built = outgoingRequest(url, request, c.session, 3000);
        EXPECT_EQ(built.rawHeader("Accept"), c.accept) << c.name;
        EXPECT_EQ(built.rawHeader("Content-Type"), c.contentType) << c.name;
        EXPECT_EQ(built.rawHeader("Authorization"), c.authorization) << c.name;
        EXPECT_EQ(built.attribute(QNetworkRequest::RedirectPolicyAttribute).toInt(), int(c.redirects)) << c.name;
        EXPECT_EQ(built.attribute(QNetworkRequest::Http2AllowedAttribute).toBool(), false) << c.name;
        // The time is passed in milliseconds while Qt keeps this attribute in seconds, so 3000
        // becomes 3.
        EXPECT_EQ(built.attribute(QNetworkRequest::ConnectionCacheExpiryTimeoutSecondsAttribute).toInt(), 3) << c.name;
    }
}

// Ids are percent-encoded before they enter the path. A slash in an id would otherwise add a
// segment: "../x" must stay one segment, ..%2Fx.
TEST(Endpoints, IdIsOnePathSegment)
{
    EXPECT_EQ(ApiEndpoints::accountList(12), u"/lumora/v1/account/lists/12"_s);
    EXPECT_EQ(ApiEndpoints::accountListItems(u"7"_s), u"/lumora/v1/account/lists/7/items"_s);
    EXPECT_EQ(ApiEndpoints::accountListArchive(7), u"/lumora/v1/account/lists/7/archive"_s);
    EXPECT_EQ(ApiEndpoints::supportTicket(u"../x"_s), u"/lumora/v1/support/tickets/..%2Fx"_s);
    EXPECT_EQ(ApiEndpoints::supportTicketReply(u"a b+c"_s), u"/lumora/v1/support/tickets/a%20b%2Bc/reply"_s);
}

// A JSON type is parsed, and other types give the whole text as a JSON string, even if it looks
// like JSON. No value at all means that a reply declared as JSON could not be parsed; an empty
// reply is null instead. The type must match fully, so application/jsonp is plain text.
TEST(ReplyBody, DecodesByContentType)
{
    struct Case {
        QByteArray contentType;
        QByteArray bytes;
        std::optional<Json> body;
    };
    const std::vector<Case> cases = {
        {"application/json; charset=UTF-8", R"({"b": 1, "a": 2.0})", Json::parse(R"({"b": 1, "a": 2.0})")},
        {"text/json", "[1]", Json::parse("[1]")},
        {"application/vnd.api+json", "3", Json(3)},
        {"APPLICATION/JSON", "null", Json()},
        {"application/json", "", Json()},
        {"text/html", "", Json()},
        {"text/plain", "{\"a\": 1}", Json("{\"a\": 1}")},
        {"", "words", Json("words")},
        {"application/json", "{not json", std::nullopt},
        {"application/jsonp", "x", Json("x")},
    };
    for (const Case &c : cases) {
        const std::optional<Json> body = decodeReplyBody(c.contentType, c.bytes);
        // A fatal check, because the dump below would otherwise read an expected body that does
        // not exist.
        ASSERT_EQ(body.has_value(), c.body.has_value()) << c.contentType.constData() << " " << c.bytes.constData();
        if (body) {
            // Comparing the dumped text also checks what equal values could hide: the order of the
            // keys and that 2.0 does not turn into 2.
            EXPECT_EQ(body->dump(), c.body->dump()) << c.contentType.constData();
        }
    }
    EXPECT_EQ(encodeRequestBody(Json::parse(R"({"z": 1, "a": 30000.0, "t": "\u0641"})")),
              QByteArray("{\"z\":1,\"a\":30000.0,\"t\":\"\xd9\x81\"}"));
}

// The numbers come from the row of the route and the query from the caller. Without a query the
// options hold an empty object, not null, so later code can treat it as an object.
TEST(HedgeNumbers, OptionsOfARow)
{
    const HedgeOptions play = hedge::options(u"/site/v1/route/play", Json{{"post_id", 5}});
    EXPECT_EQ(play.attemptTimeoutMs, 8000);
    EXPECT_EQ(play.hedgeAfterMs, 2000);
    EXPECT_EQ(play.maxAttempts, 3);
    EXPECT_EQ(play.query.dump(), R"({"post_id":5})");
    const HedgeOptions imdb = hedge::options(u"/lumora/v1/requests/imdb-search");
    EXPECT_EQ(imdb.attemptTimeoutMs, 12000);
    EXPECT_EQ(imdb.maxAttempts, 2);
    EXPECT_TRUE(imdb.query.is_object() && imdb.query.empty());
}

} // namespace
} // namespace tessaro::http
