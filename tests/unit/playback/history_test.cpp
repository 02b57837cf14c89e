/*
 * Checks how the repository assembles the watch history and prunes it on removal, against the
 * in-process fake service. Each test scripts replies for the two feeds or the item path, seeds
 * local rows into the in-memory preferences, then awaits watchHistory() or
 * deleteWatchHistoryItem(). Results are compared as short text lines, and the recorded requests
 * are read back for their query and headers. The fixture's session decides which local list is
 * used, so rows are seeded under kHistoryKey to be found.
 */
#include "unit/playback/playback_service_fixture.h"

#include <vector>

namespace tessaro::testing {
namespace {

// These paths leave out the "/wp-json" prefix, because answer() adds it; a rule passed to script()
// directly has to add it itself.
const char kContinue[] = "/lumora/v1/progress/continue";
const char kWatched[] = "/lumora/v1/progress/watched";
const char kItem[] = "/lumora/v1/progress/item";

// "identity title progress" of each row.
QStringList describe(const QList<WatchHistoryItem> &rows)
{
    QStringList lines;
    // QString::number prints up to six significant digits without trailing zeros, so a progress of
    // 1.0 reads "1" and 0.4 reads "0.4".
    for (const WatchHistoryItem &row : rows)
        lines.append(row.identity() + u' ' + row.title() + u' ' + QString::number(row.progress()));
    return lines;
}

class HistoryTest : public PlaybackServiceTest {
protected:
    void SetUp() override
    {
        // The base SetUp has to come first: it prepares the repository and the stores that the
        // session is written to.
        PlaybackServiceTest::SetUp();
        storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    }
};

TEST_F(HistoryTest, FeedsThenLocalRowsEachEpisodeOnce)
{
    // Three of these entries must vanish without spoiling the rest: the one without an id, the one
    // whose season is text, and the bare 7. Percentages become fractions (40 gives 0.4), "&amp;"
    // is decoded, and a row with only "id" and "subtitle" still gets its identity and title, with
    // season and episode 0.
    answerJson("GET", kContinue, 200, R"({"data": [
        {"post_id": 512, "title": "A &amp; B", "progress_percent": 40, "season": 1, "episode": 3},
        {"title": "no id", "progress_percent": 10},
        {"post_id": 513, "season": "2", "title": "a row of the wrong shape"},
        7,
        {"id": "600", "subtitle": "Film", "progress_percent": 90}]})");
    // 512:1:3 is already in the continue feed, which ranks first, so the watched copy with its 100
    // percent is dropped. The spelling "postID" also counts as an id.
    answerJson("GET", kWatched, 200, R"({"data": [
        {"post_id": 512, "title": "watched copy", "season": 1, "episode": 3, "progress_percent": 100},
        {"postID": 700, "title": "Done", "progress_percent": 100}]})");
    // Local progress is already a fraction, so 0.005 stays 0.005. The second row repeats 512:1:3
    // and loses to the feed, while episode 4 of the same title is an identity of its own.
    storeRows(kHistoryKey, {
        R"({"post_id":"800","season":1,"episode":1,"title":"Local","thumbnail":"t.jpg","progress":0.005,"position":36000.0})",
        R"({"post_id":"512","season":1,"episode":3,"title":"local copy","progress":0.9})",
        R"({"title":"local without id","progress":0.3})",
        R"({"post_id":"512","season":1,"episode":4,"title":"next episode","progress":0.1})",
        R"({"post_id":"900","progress":"half"})",
    });
    EXPECT_EQ(describe(await(m_playback->watchHistory())),
              (QStringList{"512:1:3 A & B 0.4", "600:0:0 Film 0.9", "700:0:0 Done 1", "800:1:1 Local 0.005",
                           "512:1:4 next episode 0.1"}));
    // Both feeds went out with the session, without a query.
    for (const char *feed : {kContinue, kWatched}) {
        // The size is asserted first because indexing an empty result with [0] would be undefined.
        ASSERT_EQ(requests("GET", feed).size(), 1u) << feed;
        EXPECT_EQ(requests("GET", feed)[0]["raw_query"], "");
        EXPECT_EQ(requests("GET", feed)[0]["headers"]["Authorization"], "Basic YWxpOmFw");
    }
}

TEST_F(HistoryTest, AFeedThatFailsLeavesTheOthers)
{
    // Seeded once for all cases: clearScripts() is used between them and the local row is expected
    // each time.
    storeRows(kHistoryKey, {R"({"post_id":"800","title":"Local","progress":0.5})"});
    struct FeedCase {
        const char *name;
        Json watched; // the watched feed's rule
        QStringList expected;
    };
    const std::vector<FeedCase> cases = {
        {"watched feed answers 500", Json{{"action", "respond"}, {"status", 500}, {"body", {{"code", "down"}}}},
         {"512:0:0 Going 0.5", "800:0:0 Local 0.5"}},
        {"watched feed is dropped", Json{{"action", "drop"}}, {"512:0:0 Going 0.5", "800:0:0 Local 0.5"}},
        {"watched feed's data is no list", Json{{"action", "respond"}, {"status", 200}, {"body", {{"data", {{"a", 1}}}}}},
         {"512:0:0 Going 0.5", "800:0:0 Local 0.5"}},
        {"watched feed is no object", Json{{"action", "respond"}, {"status", 200}, {"body", Json::array({1})}},
         {"512:0:0 Going 0.5", "800:0:0 Local 0.5"}},
    };
    for (const FeedCase &c : cases) {
        SCOPED_TRACE(c.name);
        clearScripts();
        answerJson("GET", kContinue, 200, R"({"data": [{"post_id": 512, "title": "Going", "progress_percent": 50}]})");
        // The rule is completed by hand instead of through answer(), which forces the action
        // "respond" and so could not express a dropped connection.
        Json rule = c.watched;
        rule["method"] = "GET";
        rule["path"] = std::string("/wp-json") + kWatched;
        script(rule);
        EXPECT_EQ(describe(await(m_playback->watchHistory())), c.expected);
    }

    // With both feeds failing and nothing stored locally, the call still completes with an empty
    // list instead of throwing, even for a 401.
    clearScripts();
    m_preferences.values.clear();
    answerJson("GET", kContinue, 503, "{}");
    answerJson("GET", kWatched, 401, "{}");
    EXPECT_TRUE(await(m_playback->watchHistory()).isEmpty());
}

TEST_F(HistoryTest, LoggedOutTheHistoryIsEmptyWithoutRequests)
{
    await(m_auth->clear());
    // Without a session the key ends in "unknown", so a row is planted exactly there. An empty
    // result then shows that the list is not consulted when logged out, rather than that it had no
    // rows.
    storeRows(QStringLiteral("desktop_watch_history_unknown"), {R"({"post_id":"1"})"});
    EXPECT_TRUE(await(m_playback->watchHistory()).isEmpty());
    EXPECT_TRUE(requests("GET", kContinue).empty());
    EXPECT_TRUE(requests("GET", kWatched).empty());
}

// One removal: what is asked, how the service replies, and what the call must return, send and
// leave in the local list.
struct RemovalCase {
    const char *name;
    bool all;
    int status;
    Json reply;
    bool accepted;
    const char *query;
    // Titles of the surviving rows in stored order; a row that is not a JSON object is represented
    // by its raw text.
    QStringList keptTitles;
};

TEST_F(HistoryTest, RemovalPrunesTheLocalListOnlyOnceAccepted)
{
    // The rows probe the matching: the number 512 must match the text id "512", the same season
    // and episode under 600 must not match, and the unreadable row must survive each removal.
    const QStringList stored = {
        R"({"post_id":"512","season":1,"episode":3,"title":"s1e3"})",
        R"({"post_id":"512","season":1,"episode":4,"title":"s1e4"})",
        "not json",
        R"({"post_id":"600","season":1,"episode":3,"title":"other title"})",
        R"({"post_id":512,"season":1,"episode":3,"title":"s1e3 numeric id"})",
    };
    // A 200 reply is a refusal when its object carries a "success" other than the boolean true, so
    // the number 1 does not pass. An empty or HTML reply counts as accepted, and a 500 is a
    // failure even with success true. Whatever is not accepted leaves all five rows in place.
    const std::vector<RemovalCase> cases = {
        {"one episode, empty reply", false, 200, Json{{"body_text", ""}}, true, "post_id=512&season=1&episode=3",
         {"s1e4", "not json", "other title"}},
        {"every episode of the title", true, 200, Json{{"body", {{"success", true}}}}, true, "post_id=512&all=1",
         {"not json", "other title"}},
        {"an HTML page counts as accepted", false, 200,
         Json{{"body_text", "<p>ok</p>"}, {"headers", {{"Content-Type", "text/html"}}}}, true,
         "post_id=512&season=1&episode=3", {"s1e4", "not json", "other title"}},
        {"refused", false, 200, Json{{"body", {{"success", false}}}}, false, "post_id=512&season=1&episode=3",
         {"s1e3", "s1e4", "not json", "other title", "s1e3 numeric id"}},
        {"success that is not exactly true", true, 200, Json{{"body", {{"success", 1}}}}, false, "post_id=512&all=1",
         {"s1e3", "s1e4", "not json", "other title", "s1e3 numeric id"}},
        {"a failed request", true, 500, Json{{"body", {{"success", true}}}}, false, "post_id=512&all=1",
         {"s1e3", "s1e4", "not json", "other title", "s1e3 numeric id"}},
    };
    for (const RemovalCase &c : cases) {
        SCOPED_TRACE(c.name);
        clearScripts();
        // Stored anew for each case, since an accepted removal has shortened the list.
        storeRows(kHistoryKey, stored);
        answer("DELETE", kItem, c.status, c.reply);
        EXPECT_EQ(await(m_playback->deleteWatchHistoryItem(QStringLiteral("512"), c.all, 1, 3)), c.accepted);
        EXPECT_EQ(requests("DELETE", kItem).back()["raw_query"], c.query);
        QStringList titles;
        for (const QString &text : storedRows(kHistoryKey)) {
            // With exceptions turned off, parse() returns a discarded value for "not json";
            // is_object() is then false and the raw text is kept.
            const Json row = Json::parse(text.toStdString(), nullptr, false);
            titles.append(row.is_object() ? QString::fromStdString(row["title"].get<std::string>()) : text);
        }
        EXPECT_EQ(titles, c.keptTitles);
    }
    // The last case's 500 rule is still in force, hence the false. The point is the query: zero
    // season and episode are sent here, whereas the play link leaves them out.
    EXPECT_EQ(await(m_playback->deleteWatchHistoryItem(QStringLiteral("tt1"), false, 0, 0)), false);
    EXPECT_EQ(requests("DELETE", kItem).back()["raw_query"], "post_id=tt1&season=0&episode=0");
}

} // namespace
} // namespace tessaro::testing
