/*
 * Checks the watchlist tab on a feed of six titles: the column layout, arrow keys from right to
 * left, opening a title, the reload on return, and the empty text without a session. The fixture's
 * request log tells whether the list was fetched again.
 */
#include "qml/history/history_view_fixture.h"

namespace {

using tessaro::testing::HistoryViewTest;

class WatchlistView : public HistoryViewTest {
protected:
    void loadWatchlist(QSize windowSize)
    {
        signIn();
        // Six titles fill a row of five and leave card 5 alone in the next, at the right under
        // card 0.
        serve("/lumora/v1/watchlist", R"({"data": [{"post_id": 101, "title": "One"}, {"post_id": 102, "title": "Two"},
            {"post_id": 103, "title": "Three"}, {"post_id": 104, "title": "Four"}, {"post_id": 105, "title": "Five"},
            {"post_id": 106, "title": "Six"}]})");
        ASSERT_NO_FATAL_FAILURE(loadTab("watchlistTab", windowSize));
        ASSERT_TRUE(QTest::qWaitFor([&] { return find(root.get(), QStringLiteral("watchlistCard5")) != nullptr; }));
        renderFrame();
    }
};

TEST_F(WatchlistView, FiveColumnsInAThousandPixelsAndArrowsWalkThem)
{
    ASSERT_NO_FATAL_FAILURE(loadWatchlist({1000, 800}));
    QQuickItem *first = item(QStringLiteral("watchlistCard0"));
    // Five columns of this width take 896 of the 1000 pixels; the other 104 go to gaps and side
    // margins.
    EXPECT_DOUBLE_EQ(first->width(), 179.2);
    EXPECT_TRUE(item(QStringLiteral("watchlistHeading"))->isVisible()) << "at every width";

    first->forceActiveFocus();
    press(Qt::Key_Left);
    EXPECT_EQ(focused(), item(QStringLiteral("watchlistCard1"))) << "right to left: left is the next title";
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), item(QStringLiteral("watchlistCard5"))) << "below the second card, the nearest";
    // Which card Up reaches is not checked, just that Right then ends on the first.
    press(Qt::Key_Up);
    press(Qt::Key_Right);
    EXPECT_EQ(focused(), first);
}

TEST_F(WatchlistView, ACardOpensTheTitleAndTheListLoadsAgainAfterIt)
{
    ASSERT_NO_FATAL_FAILURE(loadWatchlist({1000, 800}));
    item(QStringLiteral("watchlistCard2"))->forceActiveFocus();
    const size_t loads = requests("/lumora/v1/watchlist");
    press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentPage() == QLatin1String("tvDetailScreen"); }));
    auto *detail = navigator()->property("currentItem").value<QQuickItem *>();
    EXPECT_EQ(detail->property("titleId").toString(), QStringLiteral("103"));
    EXPECT_EQ(requests("/lumora/v1/watchlist"), loads);

    // Opening the title fetched nothing, so the one extra request comes from the return to the
    // tab.
    services->root().rootNavigator()->pop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return requests("/lumora/v1/watchlist") == loads + 1; }));
}

TEST_F(HistoryViewTest, AWatchlistWithoutASessionIsEmpty)
{
    ASSERT_NO_FATAL_FAILURE(loadTab("watchlistTab", {1000, 700}));
    QQuickItem *empty = item(QStringLiteral("watchlistEmpty"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return empty->isVisible(); }));
    EXPECT_EQ(empty->property("text").toString(), QStringLiteral("لیست شما خالی است"));
}

} // namespace
