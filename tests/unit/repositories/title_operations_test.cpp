/*
 * Checks how the repository fetches, holds and maps titles, and how it toggles and lists the
 * watchlist. The number of requests to the single-title path is the main evidence: if a call
 * leaves it unchanged, the answer came from the held JSON. mediaDetail() asks the service each
 * time and renews what is held, while episodes() and findById() ask only when nothing is held for
 * the id. The watchlist tests need a stored session first.
 */
#include "unit/repositories/repository_fixture.h"

#include <QStringList>

#include <string>
#include <vector>

namespace tessaro::testing {
namespace {

const char kSingle[] = "/site/v1/route/single";
const char kToggle[] = "/lumora/v1/watchlist/toggle";
const char kWatchlist[] = "/lumora/v1/watchlist";

// A series with one season whose episodes come unsorted.
const char kSeriesV1[] =
    R"({"post_id": 7, "title": "First", "seasons": [{"season": 1, "episodes": [{"number": 2}, {"number": 1}]}]})";
// The first season has an empty episode list and the second has none at all; both still count, so
// the season numbers are 1 and 2.
const char kSeriesV2[] = R"({"post_id": 7, "title": "Second", "seasons": [{"season": 1, "episodes": []}, {"season": 2}]})";

QList<qint64> seasonNumbers(const QList<Season> &seasons)
{
    QList<qint64> numbers;
    for (const Season &season : seasons)
        numbers.append(season.number());
    return numbers;
}

class TitleTest : public RepositoryServiceTest {
protected:
    // Answers for one post_id only, so several titles can be scripted side by side, which
    // respond() has no argument for. The body is parsed here and must therefore be valid JSON.
    void answerSingle(const char *id, int status, const char *body)
    {
        script(Json{{"method", "GET"},
                    {"path", std::string("/wp-json") + kSingle},
                    {"query", {{"post_id", id}}},
                    {"action", "respond"},
                    {"status", status},
                    {"body", Json::parse(body)}});
    }
    [[nodiscard]] std::size_t singleRequests() const { return requests("GET", kSingle).size(); }
};

// One detail request serves the two reads after it. A second detail call must go out again and
// replace the held title, so the later reads show the second reply.
TEST_F(TitleTest, DetailAlwaysRefreshesTheTitleThatEpisodesAndCardsRead)
{
    answerSingle("7", 200, kSeriesV1);
    const std::optional<MediaDetail> detail = await(m_repository->mediaDetail(QStringLiteral("7")));
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->item().id(), QStringLiteral("7"));
    const QList<Season> seasons = await(m_repository->episodes(QStringLiteral("7")));
    ASSERT_EQ(seasons.size(), 1);
    EXPECT_EQ(seasons[0].episodes().size(), 2);
    const std::optional<MediaItem> card = await(m_repository->findById(QStringLiteral("7")));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->title(), QStringLiteral("First"));
    // Stops the test on a wrong count, because the next line indexes the first request.
    ASSERT_EQ(singleRequests(), 1u);
    EXPECT_EQ(requests("GET", kSingle)[0]["raw_query"], "post_id=7");

    // Removes the first answer, so that only the second version can be served from here on.
    clearScripts();
    answerSingle("7", 200, kSeriesV2);
    EXPECT_TRUE(await(m_repository->mediaDetail(QStringLiteral("7"))));
    EXPECT_EQ(singleRequests(), 2u);
    EXPECT_EQ(seasonNumbers(await(m_repository->episodes(QStringLiteral("7")))), (QList<qint64>{1, 2}));
    EXPECT_EQ(await(m_repository->findById(QStringLiteral("7")))->title(), QStringLiteral("Second"));
    EXPECT_EQ(singleRequests(), 2u) << "the later reply is the one held";
}

// Ids are compared as text: "07" is not reduced to "7", and each has its own request and its own
// held title. Here episodes() comes first, which shows that it also fetches and holds a title by
// itself.
TEST_F(TitleTest, HeldTitlesAreKeptPerIdAsGivenAndDroppedAtLogout)
{
    answerSingle("7", 200, kSeriesV1);
    answerSingle("07", 200, kSeriesV2);
    EXPECT_EQ(seasonNumbers(await(m_repository->episodes(QStringLiteral("7")))), QList<qint64>{1});
    EXPECT_EQ(seasonNumbers(await(m_repository->episodes(QStringLiteral("7")))), QList<qint64>{1});
    EXPECT_EQ(singleRequests(), 1u);
    EXPECT_EQ(seasonNumbers(await(m_repository->episodes(QStringLiteral("07")))), (QList<qint64>{1, 2}));
    EXPECT_EQ(singleRequests(), 2u);

    await(m_repository->logout());
    // Nothing is held after the logout, so this read has to ask the service again and brings the
    // count from 2 to 3.
    EXPECT_TRUE(await(m_repository->findById(QStringLiteral("7"))));
    EXPECT_EQ(singleRequests(), 3u);
}

// An HTTP failure gives nullopt or an empty list instead of an exception, and is not remembered as
// an answer.
TEST_F(TitleTest, AFailedRequestGivesTheEmptyAnswerAndKeepsNothing)
{
    answerSingle("9", 404, R"({"code": "not_found"})");
    EXPECT_EQ(await(m_repository->mediaDetail(QStringLiteral("9"))), std::nullopt);
    const std::size_t afterDetail = singleRequests();
    // Only a lower bound is checked, so the test does not depend on how often a failing read is
    // tried.
    EXPECT_GE(afterDetail, 1u);
    EXPECT_TRUE(await(m_repository->episodes(QStringLiteral("9"))).isEmpty());
    EXPECT_GT(singleRequests(), afterDetail) << "nothing was held for the title";
    EXPECT_EQ(await(m_repository->findById(QStringLiteral("9"))), std::nullopt);
}

TEST_F(TitleTest, RepliesOfTheWrongShapeReachTheCaller)
{
    // A body that is no object is not kept: each call asks again and fails again.
    answerSingle("1", 200, R"([{"post_id": 1}])");
    EXPECT_THROW(await(m_repository->mediaDetail(QStringLiteral("1"))), json::JsonTypeError);
    EXPECT_THROW(await(m_repository->episodes(QStringLiteral("1"))), json::JsonTypeError);
    EXPECT_EQ(singleRequests(), 2u);

    // A title that fails to map is kept all the same; what reads other keys of it still works.
    answerSingle("2", 200, R"({"post_id": 2, "title": 5, "seasons": [{"season": 3}]})");
    // The title is the number 5, which cannot be mapped to text, yet the JSON is already held by
    // then. The seasons can be read from it, and findById() fails again without a new request, so
    // the total stays at 3.
    EXPECT_THROW(await(m_repository->mediaDetail(QStringLiteral("2"))), json::JsonTypeError);
    EXPECT_EQ(seasonNumbers(await(m_repository->episodes(QStringLiteral("2")))), QList<qint64>{3});
    EXPECT_THROW(await(m_repository->findById(QStringLiteral("2"))), json::JsonTypeError);
    EXPECT_EQ(singleRequests(), 3u);
}

// One toggle with its reply, the state expected from it and the exact body that must be sent.
struct ToggleCase {
    const char *name;
    const char *id;
    int status;
    const char *reply;
    WatchlistToggle expected;
    const char *sentBody;
};

// The state counts only if success is the JSON value true; otherwise the toggle failed, whatever
// the data says. After a success, only an in_watchlist of exactly true means On, so both 1 and
// absent data give Off.
TEST_F(TitleTest, ToggleTellsOnOffAndFailureApart)
{
    // Without a session both calls answer at once and send nothing.
    EXPECT_EQ(await(m_repository->toggleWatchlist(QStringLiteral("123"))), WatchlistToggle::Failed);
    EXPECT_TRUE(await(m_repository->watchlistItems()).isEmpty());
    EXPECT_TRUE(requests("POST", kToggle).empty());
    EXPECT_TRUE(requests("GET", kWatchlist).empty());

    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    // An id made of digits is sent as a number and any other as text: "123" becomes 123, while
    // "tt12" keeps its quotes.
    const std::vector<ToggleCase> cases = {
        {"added, numeric id", "123", 200, R"({"success": true, "data": {"in_watchlist": true}})", WatchlistToggle::On,
         R"({"post_id":123})"},
        {"removed, id with letters", "tt12", 200, R"({"success": true, "data": {"in_watchlist": false}})",
         WatchlistToggle::Off, R"({"post_id":"tt12"})"},
        {"success without data", "5", 200, R"({"success": true})", WatchlistToggle::Off, R"({"post_id":5})"},
        {"state that is not exactly true", "5", 200, R"({"success": true, "data": {"in_watchlist": 1}})",
         WatchlistToggle::Off, R"({"post_id":5})"},
        {"refused", "5", 200, R"({"success": false, "data": {"in_watchlist": true}})", WatchlistToggle::Failed,
         R"({"post_id":5})"},
        {"success that is not exactly true", "5", 200, R"({"success": "true", "data": {"in_watchlist": true}})",
         WatchlistToggle::Failed, R"({"post_id":5})"},
        {"an error status", "5", 500, R"({"success": true, "data": {"in_watchlist": true}})", WatchlistToggle::Failed,
         R"({"post_id":5})"},
    };
    for (const ToggleCase &c : cases) {
        SCOPED_TRACE(c.name);
        clearScripts();
        respond("POST", kToggle, c.status, c.reply);
        EXPECT_EQ(await(m_repository->toggleWatchlist(QString::fromUtf8(c.id))), c.expected);
        const std::vector<Json> sent = requests("POST", kToggle);
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back()["body"], c.sentBody);
        EXPECT_EQ(sent.back()["headers"]["Authorization"], "Basic YWxpOmFw");
    }

    clearScripts();
    // Absent data was accepted above as Off, but data of another kind raises a type error.
    respond("POST", kToggle, 200, R"({"success": true, "data": [true]})");
    EXPECT_THROW(await(m_repository->toggleWatchlist(QStringLiteral("5"))), json::JsonTypeError);
}

// Cards keep the order of the reply and are not sorted by id.
TEST_F(TitleTest, WatchlistListsTheCardsWithAnIdInReplyOrder)
{
    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    // The id may come from id or post_id, as a number or as text. The middle card has neither and
    // is skipped, which leaves 3 and 1.
    respond("GET", kWatchlist, 200, R"({"data": [{"id": 3, "title": "C"}, {"title": "no id"}, {"post_id": "1"}]})");
    QStringList ids;
    for (const MediaItem &item : await(m_repository->watchlistItems()))
        ids.append(item.id());
    EXPECT_EQ(ids, (QStringList{QStringLiteral("3"), QStringLiteral("1")}));
    EXPECT_EQ(requests("GET", kWatchlist).back()["raw_query"], "");

    clearScripts();
    // The body holds a usable card, so an empty list shows that the error status alone decides.
    respond("GET", kWatchlist, 403, R"({"data": [{"id": 3}]})");
    EXPECT_TRUE(await(m_repository->watchlistItems()).isEmpty());

    clearScripts();
    respond("GET", kWatchlist, 200, R"({"data": {"id": 3}})");
    EXPECT_THROW(await(m_repository->watchlistItems()), json::JsonTypeError);
}

} // namespace
} // namespace tessaro::testing
