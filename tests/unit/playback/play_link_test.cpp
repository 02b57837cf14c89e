/*
 * Tests the play link request of playStream(): the query and session it sends, the stream it
 * returns, and the PlaybackException it raises when there is none. Replies are scripted per case
 * on the fake service, and failureOf() turns the raised exception into a value whose code, message
 * and status can be compared. Failures without a reply are covered by one refused connection and
 * by calling the mapping function directly. A last test keeps errors in the data's types apart
 * from playback failures.
 */
#include "unit/playback/playback_service_fixture.h"

#include "core/repositories/playback_texts.h"
#include "core/repositories/failure_texts.h"

#include "unit/utils/test_text.h"

#include <vector>

namespace tessaro::testing {
namespace {

const char kPlay[] = "/site/v1/route/play";
const QString kNoCode;

// One scripted reply and the three parts of the exception it must lead to.
struct PlayFailureCase {
    const char *name;
    int status;
    Json reply; // {"body": …} or {"body_text": …, "headers": …}
    QString code;
    QStringView message;
    // Set when the service refused or answered an error status, even if that status is 200. It is
    // nullopt when a 200 reply was unusable or held nothing playable.
    std::optional<int> statusCode;
};

// Parses at once, so a malformed literal throws while the table is being built instead of passing
// as a service reply.
Json body(const char *json)
{
    return Json{{"body", Json::parse(json)}};
}

// For replies that are not JSON, or are empty. The 502 case overrides the type so that an empty
// body is still announced as JSON.
Json text(const char *text, const char *type = "text/html")
{
    return Json{{"body_text", text}, {"headers", {{"Content-Type", type}}}};
}

class PlayLinkTest : public PlaybackServiceTest {
protected:
    // The PlaybackException the play link raised; fails the test when it answered or raised another error.
    std::optional<PlaybackException> failureOf(LumoraRepository &repository, const char *id = "512")
    {
        // Only a PlaybackException is caught; another error leaves this function and GoogleTest
        // reports it as a failure of the test.
        try {
            (void)await(repository.playStream(QString::fromLatin1(id)));
            // ADD_FAILURE does not stop the function, so it goes on to return nullopt and the
            // caller's ASSERT_TRUE ends the test.
            ADD_FAILURE() << "the play link answered a stream";
        } catch (const PlaybackException &failure) {
            return failure;
        }
        return std::nullopt;
    }
};

TEST_F(PlayLinkTest, EveryFailureHasItsCodeTextAndStatus)
{
    // Code and message are chosen separately. A non-empty code from the service wins, a numeric 7
    // becoming "7"; otherwise 401 gives login_required, 403 subscription_required, and the other
    // refusals play_failed. The service's message is trimmed and used unless blank, else the
    // status picks the text: the 401 with "rest_forbidden" and a blank message keeps its code but
    // gets kPlayNeedsLogin. Success must be the boolean true, so the text "true" is refused
    // although a stream url comes with it.
    const std::vector<PlayFailureCase> cases = {
        {"refused without code or message", 200, body(R"({"success": false})"), "play_failed", texts::kPlayFailed, 200},
        {"success that is only the text true", 200, body(R"({"success": "true", "data": {"stream_url": "https://c.test/s"}})"),
         "play_failed", texts::kPlayFailed, 200},
        {"refused with the service's code and message", 200,
         body(R"({"success": false, "code": "vip_only", "message": "  فقط برای اعضای ویژه  "})"), "vip_only",
         u"فقط برای اعضای ویژه", 200},
        {"401 with a code and a blank message", 401, body(R"({"code": "rest_forbidden", "message": " \t "})"),
         "rest_forbidden", texts::kPlayNeedsLogin, 401},
        {"401 bare", 401, body("{}"), "login_required", texts::kPlayNeedsLogin, 401},
        {"403 as an HTML page", 403, text("<html>Forbidden</html>"), "subscription_required", texts::kPlayNeedsSubscription, 403},
        {"403 with an empty code and a message", 403, body(R"({"code": "", "message": "اشتراک ندارید"})"),
         "subscription_required", u"اشتراک ندارید", 403},
        {"404 object without code or message", 404, body(R"({"data": {"status": 404}})"), "play_failed", texts::kPlayNotFound, 404},
        {"429", 429, body("{}"), "play_failed", texts::kTooManyRequests, 429},
        {"502 with an empty body", 502, text("", "application/json"), "play_failed", texts::kPlayServerUnavailable, 502},
        {"another status, a numeric code", 418, body(R"({"code": 7, "message": null})"), "7", texts::kPlayFailed, 418},
        {"a reply that is no object", 200, body(R"([{"success": true}])"), "invalid_response", texts::kPlayReplyInvalid,
         std::nullopt},
        {"a reply that is text", 200, text("OK"), "invalid_response", texts::kPlayReplyInvalid, std::nullopt},
        {"success with data of another kind", 200, body(R"({"success": true, "data": []})"), "invalid_response",
         texts::kPlayDataMissing, std::nullopt},
        {"success without data", 200, body(R"({"success": true})"), "invalid_response", texts::kPlayDataMissing, std::nullopt},
        {"nothing playable", 200, body(R"({"success": true, "data": {"quality": "720"}})"), "no_stream", texts::kNoStream,
         std::nullopt},
        {"a stream url of blanks", 200, body(R"({"success": true, "data": {"stream_url": "   "}})"), "no_stream",
         texts::kNoStream, std::nullopt},
        {"only a local file", 200, body(R"({"success": true, "data": {"sources": [{"url": "file:///etc/passwd"}]}})"),
         "no_stream", texts::kNoStream, std::nullopt},
    };
    for (const PlayFailureCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case scripts the same path, so the previous rule has to go first.
        clearScripts();
        answer("GET", kPlay, c.status, c.reply);
        const std::optional<PlaybackException> failure = failureOf(*m_playback);
        // Has to be an assertion that returns, because the lines below dereference the optional.
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->code(), c.code);
        EXPECT_EQ(failure->message(), c.message.toString());
        EXPECT_EQ(failure->statusCode(), c.statusCode);
    }
}

TEST_F(PlayLinkTest, WithoutAReplyTheFailureIsNetworkOrTimeout)
{
    // A separate repository is needed because m_playback points at the running fake service; here
    // the connection itself is refused.
    const auto unreachable = otherRepository(refusingBaseUrl(), shortTiming());
    const std::optional<PlaybackException> refused = failureOf(*unreachable);
    ASSERT_TRUE(refused);
    // A missing status is printed as null, so the prefix also shows that no status was invented.
    EXPECT_EQ(refused->toString(), QStringLiteral("PlaybackException(network, null): ") + texts::kNoConnection.toString());

    // Every attempt of the hedged GET waits seconds before it times out; the rule is the same for each kind.
    struct KindCase {
        HttpFailureKind kind;
        const char *code;
    };
    // The three timeout kinds share one code; a cancelled request and an unknown error count as
    // network failures.
    for (const KindCase &c : {KindCase{HttpFailureKind::receiveTimeout, "timeout"}, KindCase{HttpFailureKind::connectionTimeout, "timeout"},
                              KindCase{HttpFailureKind::sendTimeout, "timeout"}, KindCase{HttpFailureKind::cancel, "network"},
                              KindCase{HttpFailureKind::connectionError, "network"}, KindCase{HttpFailureKind::unknown, "network"}}) {
        // The mapping is static and needs no repository, so each kind is tried without sending a
        // request.
        const PlaybackException failure = LumoraRepository::playbackFailure(HttpFailure(c.kind, std::nullopt, "Qt's words", {}));
        EXPECT_EQ(failure.code(), QLatin1String(c.code)) << failureKindName(c.kind).toStdString();
        EXPECT_EQ(failure.statusCode(), std::nullopt);
    }
    const PlaybackException timedOut =
        LumoraRepository::playbackFailure(HttpFailure(HttpFailureKind::receiveTimeout, std::nullopt, "", {}));
    EXPECT_EQ(timedOut.toString(), QStringLiteral("PlaybackException(timeout, null): ") + texts::kTimedOut.toString());
    // Compares the characters, not the pointers. toStdString() yields UTF-8, so what() has to
    // carry the message in that encoding.
    EXPECT_STREQ(timedOut.what(), timedOut.toString().toStdString().c_str());
}

TEST_F(PlayLinkTest, AskedForTheFilmOrTheEpisodeWithTheSession)
{
    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    // One rule serves all four queries below: the reply is the same whatever season and episode
    // were asked for.
    answerJson("GET", kPlay, 200, R"({"success": true, "data": {"title": "Dark", "season": 2, "episode": 3,
        "sources": [{"quality": "1080", "url": "https://c.test/1080.m3u8"}]}})");
    struct QueryCase {
        qint64 season, episode;
        const char *query;
    };
    // Season and episode are each sent only when above zero, independently of one another: 0 and 3
    // send the episode alone, and -1 is left out like 0. The blank in the id is encoded as %20,
    // not as a plus sign.
    for (const QueryCase &c : {QueryCase{0, 0, "post_id=tt%2012"}, QueryCase{0, 3, "post_id=tt%2012&episode=3"},
                               QueryCase{2, 3, "post_id=tt%2012&season=2&episode=3"}, QueryCase{-1, 0, "post_id=tt%2012"}}) {
        const PlayerStream stream = await(m_playback->playStream(QStringLiteral("tt 12"), c.season, c.episode));
        EXPECT_EQ(stream.streamUrl(), QStringLiteral("https://c.test/1080.m3u8"));
        // The stream's quality is "1080-0", not the bare "1080" of the source, so the two must not
        // be compared directly.
        EXPECT_EQ(stream.quality(), QStringLiteral("1080-0"));
        // Requests pile up over the loop, so the last one belongs to this case.
        const Json sent = requests("GET", kPlay).back();
        EXPECT_EQ(sent["raw_query"], c.query);
        EXPECT_EQ(sent["headers"]["Authorization"], "Basic YWxpOmFw");
    }
}

TEST_F(PlayLinkTest, MappingErrorsAreNoPlaybackFailure)
{
    // The link itself is usable, but the season is text where a number is required. The type error
    // must reach the caller as it is, not as a PlaybackException; a history feed, by contrast,
    // merely drops such a row.
    answerJson("GET", kPlay, 200, R"({"success": true, "data": {"stream_url": "https://c.test/s", "season": "1"}})");
    EXPECT_THROW(await(m_playback->playStream(QStringLiteral("1"))), json::JsonTypeError);
}

} // namespace
} // namespace tessaro::testing
