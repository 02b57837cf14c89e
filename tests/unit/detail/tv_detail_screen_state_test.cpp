/*
 * Checks what a TV title page ends up showing after its load, against a fake service that answers
 * the single-title route. A test scripts the answer, builds a state with page(), awaits reload()
 * and reads the outcome through shown(). The state can hold an item from the list the user came
 * from, and much of the checking is about when that item stands in for a detail that could not be
 * loaded. Later tests cover the time limit, the retry and a page destroyed while its load is under
 * way.
 */
#include "unit/playback/playback_service_fixture.h"

#include "detail_texts.h"
#include "tv_detail_screen_state.h"

#include <QTest>

#include <memory>

namespace tessaro::testing {
namespace {

const char kSingle[] = "/site/v1/route/single";
const char kFilm[] = R"({"post_id": 7, "title": "Film", "vote_count": 10})";
// One body holds both the detail and the seasons, which is why a single request is enough for a
// series page.
const char kSeries[] =
    R"({"post_id": 7, "title": "Series", "seasons": [{"season": 1, "episodes": [{"number": 1}, {"number": 2}]}]})";

MediaItem listItem(const char *id)
{
    MediaItem::Fields fields;
    fields.id = QString::fromLatin1(id);
    fields.title = QStringLiteral("From the row");
    return MediaItem(std::move(fields));
}

class TitlePageLoad : public PlaybackServiceTest {
protected:
    // Builds a state ready to load but does not start it: repository, id and item are set first,
    // and the test calls reload() itself. A null repository means the fixture's own. The state
    // gets a plain pointer, so a repository passed in has to outlive it.
    std::unique_ptr<TvDetailScreenState> page(const char *id, bool withItem, LumoraRepository *repository = nullptr)
    {
        auto state = std::make_unique<TvDetailScreenState>();
        state->setRepository(repository ? repository : m_repository.get());
        state->setTitleId(QString::fromLatin1(id));
        if (withItem)
            state->setItem(QVariant::fromValue(listItem(id)));
        return state;
    }
    // The answer is tied to a post_id, so several titles can be scripted side by side.
    void answerSingle(const char *id, int status, const char *body)
    {
        answer("GET", kSingle, status, Json{{"body", Json::parse(body)}}, Json{{"post_id", id}});
    }
    [[nodiscard]] std::size_t singleRequests() const { return requests("GET", kSingle).size(); }
};

// What a finished load shows: "content", "limited" or the error text.
QString shown(const TvDetailScreenState &state)
{
    // The order matters: a load in progress hides the rest, and an error text wins over the
    // limited flag.
    if (state.loading())
        return QStringLiteral("loading");
    if (!state.errorText().isEmpty())
        return state.errorText();
    return state.limited() ? QStringLiteral("limited") : QStringLiteral("content");
}

TEST_F(TitlePageLoad, OutcomesOfTheLoad)
{
    answerSingle("7", 200, kSeries);
    answerSingle("8", 404, R"({"code": "not_found"})");
    answerSingle("9", 200, R"({"post_id": 9, "title": "Bad", "vote_count": "12"})");
    // Kept outside the loop because the states of the network cases point to it.
    const auto refusing = otherRepository(refusingBaseUrl(), shortTiming());
    struct Case {
        const char *name;
        const char *id;
        bool withItem;
        bool network;
        QString shows;
        std::size_t requests;
    };
    const QString failed = title_page::kLoadFailed;
    // Each failure comes once without an item, giving the error text, and once with it, giving
    // "limited". Empty and "0" ids are turned down before a request is sent. The network cases
    // also count 0, as their repository talks to the refusing address and the fake service sees
    // nothing. "Unreadable" is a 200 whose vote_count is the string "12" where a number belongs.
    const Case cases[] = {
        {"empty id", "", false, false, failed, 0},
        {"empty id with item", "", true, false, "limited", 0},
        {"zero", "0", false, false, failed, 0},
        {"zero with item", "0", true, false, "limited", 0},
        {"a series", "7", false, false, "content", 1},
        {"a series, item unused", "7", true, false, "content", 1},
        {"not found", "8", false, false, failed, 1},
        {"not found with item", "8", true, false, "limited", 1},
        {"unreadable", "9", false, false, failed, 1},
        {"unreadable with item", "9", true, false, "limited", 1},
        {"network failure", "7", false, true, failed, 0},
        {"network failure with item", "7", true, true, "limited", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        clearScripts();
        answerSingle("7", 200, kSeries);
        answerSingle("8", 404, R"({"code": "not_found"})");
        answerSingle("9", 200, R"({"post_id": 9, "title": "Bad", "vote_count": "12"})");
        // Requests are counted as a difference, so those of earlier cases do not add to this one.
        const std::size_t before = singleRequests();
        auto state = page(c.id, c.withItem, c.network ? refusing.get() : nullptr);
        // A state counts as loading before its first reload(), so the page opens on the loading
        // view and not on empty content.
        EXPECT_TRUE(state->loading());
        await(state->reload());
        EXPECT_EQ(shown(*state), c.shows);
        EXPECT_EQ(singleRequests() - before, c.requests) << "one GET gives the detail and the seasons";
        if (c.shows == u"limited") {
            // Limited content is the list item alone: its title and no seasons.
            ASSERT_TRUE(state->mediaDetail());
            EXPECT_EQ(state->mediaDetail()->item().title(), QStringLiteral("From the row"));
            EXPECT_TRUE(state->seasonList().isEmpty());
        }
    }
}

TEST_F(TitlePageLoad, TheSeriesComesWithItsSeasonsAndAFilmWithNone)
{
    answerSingle("7", 200, kSeries);
    auto series = page("7", false);
    await(series->reload());
    ASSERT_EQ(series->seasonList().size(), 1);
    EXPECT_EQ(series->seasonList()[0].episodes().size(), 2);
    // Read by name through Qt's property system, as a view would; the typed getters above do not
    // cover that path.
    EXPECT_EQ(series->property("seasons").toList().size(), 1);
    EXPECT_TRUE(series->property("detail").isValid());

    // The same id now has to answer as a film, so the series script is removed first.
    clearScripts();
    answerSingle("7", 200, kFilm);
    auto film = page("7", false);
    await(film->reload());
    EXPECT_EQ(shown(*film), QStringLiteral("content"));
    EXPECT_TRUE(film->seasonList().isEmpty());
    EXPECT_EQ(film->mediaDetail()->voteCount(), 10);
}

TEST_F(TitlePageLoad, ALateDetailTimesOutEvenWithAnItemAndRetryLoadsAnew)
{
    // The answer takes 600 ms against the limit of 100 ms set below, so the limit ends the load
    // long before the body arrives.
    answer("GET", kSingle, 200, Json{{"body", Json::parse(kSeries)}, {"delay_ms", 600}}, Json{{"post_id", "7"}});
    auto state = page("7", true);
    state->setDetailLimitMs(100);
    await(state->reload());
    // A timeout differs from the other failures: the error is shown although an item is there, and
    // that item does not become limited content.
    EXPECT_EQ(shown(*state), title_page::kLoadTimedOut);
    EXPECT_FALSE(state->mediaDetail());

    // A second, equally slow read ends after the late answer: that answer changed nothing.
    EXPECT_TRUE(await(m_repository->mediaDetail(QStringLiteral("7"))));
    EXPECT_EQ(shown(*state), title_page::kLoadTimedOut);
    EXPECT_FALSE(state->mediaDetail());

    // The retry asks again and shows the title.
    clearScripts();
    answerSingle("7", 200, kSeries);
    // The 100 ms limit would otherwise stay on this state and apply to the retry too.
    state->setDetailLimitMs(TvDetailScreenState::kDetailLimitMs);
    // A QCoro task runs up to its first suspension when called. Holding it without awaiting lets
    // the test see the state in mid-load, with the old error already cleared.
    QCoro::Task<void> retry = state->reload();
    EXPECT_TRUE(state->loading()) << "the loading view again";
    EXPECT_TRUE(state->errorText().isEmpty());
    await(std::move(retry));
    EXPECT_EQ(shown(*state), QStringLiteral("content"));
    EXPECT_FALSE(state->limited());
}

TEST_F(TitlePageLoad, APageGoneBeforeTheAnswerChangesNothing)
{
    answerSingle("7", 200, kSeries);
    auto state = page("7", false);
    // The request is already out when the state is destroyed. The task outlives its state and must
    // still finish without touching it, and the count of 1 shows that the load had really begun.
    QCoro::Task<void> loading = state->reload();
    state.reset();
    await(std::move(loading));
    EXPECT_EQ(singleRequests(), 1u);
}

} // namespace
} // namespace tessaro::testing
