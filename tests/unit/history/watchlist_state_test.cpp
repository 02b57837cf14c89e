/*
 * Drives the watchlist tab's state against scripted service answers. The tests store a session
 * when they need one, script the reply for the watchlist path, start a load and then read the
 * tab's flags and items. The request log shows whether the service was asked at all. Replies come
 * asynchronously, so a test has to await the task or wait on a condition before it looks at the
 * result.
 */
#include "unit/playback/playback_service_fixture.h"

#include "tv_watchlist_screen_state.h"

#include <QTest>

#include <memory>

namespace tessaro::testing {
namespace {

const char kWatchlist[] = "/lumora/v1/watchlist";

class WatchlistTab : public PlaybackServiceTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the tab is handed m_playback below.
        PlaybackServiceTest::SetUp();
        tab = std::make_unique<TvWatchlistScreenState>();
        tab->setRepository(m_playback.get());
    }

    [[nodiscard]] QStringList titles() const
    {
        QStringList found;
        for (const MediaItem &item : tab->items()->records())
            found.append(item.id() + u' ' + item.title());
        return found;
    }

    std::unique_ptr<TvWatchlistScreenState> tab;
};

TEST_F(WatchlistTab, WithoutASessionTheListIsEmptyUnasked)
{
    EXPECT_FALSE(tab->loaded()) << "the spinner first";
    await(tab->reload());
    EXPECT_TRUE(tab->empty());
    // An empty list alone could also come from the service, so the log must show that no request
    // went out.
    EXPECT_TRUE(requests("GET", kWatchlist).empty());
}

TEST_F(WatchlistTab, ShowsTheBookmarksAndLoadsAgainWhenATitlePageCouldNotOpen)
{
    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    answerJson("GET", kWatchlist, 200, R"({"data": [{"post_id": 101, "title": "One"}, {"post_id": 102, "title": "Two"}]})");
    await(tab->reload());
    EXPECT_EQ(titles(), (QStringList{"101 One", "102 Two"}));

    // No navigator holds the tab: the list loads again at once, as after a title page. The page itself
    // is the view test's.
    clearScripts();
    answerJson("GET", kWatchlist, 200, R"({"data": [{"post_id": 102, "title": "Two"}]})");
    // openTitle() hands back nothing to await here, so the test polls the titles while the event
    // loop runs. The log still holds the first load, which makes two requests in total.
    tab->openTitle(QStringLiteral("101"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return titles() == QStringList{"102 Two"}; }));
    EXPECT_EQ(requests("GET", kWatchlist).size(), 2u);
}

TEST_F(WatchlistTab, APullRefreshesUntilTheLoadEndsWhateverItsOutcome)
{
    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    answerJson("GET", kWatchlist, 200, R"({"data": [{"post_id": 101, "title": "One"}]})");
    // The first load fills the list, so that the empty list at the end is the work of the failed
    // one.
    await(tab->reload());
    clearScripts();
    answerJson("GET", kWatchlist, 500, "{}");
    // A QCoro task runs up to its first suspension when called, so the flag can be checked before
    // the task is awaited.
    QCoro::Task<void> refreshing = tab->refreshItems();
    EXPECT_TRUE(tab->refreshing());
    await(std::move(refreshing));
    EXPECT_FALSE(tab->refreshing());
    EXPECT_TRUE(tab->empty()) << "a failed load shows the empty text";
}

} // namespace
} // namespace tessaro::testing
