/*
 * Drives the history tab with clicks, keys and resizes, and judges it by focus, current page, open
 * dialogs and logged requests. Below 900 pixels the tab is a list whose rows resume straight into
 * the player; from 900 it is a grid whose cards ask first and carry a delete button. The fixture
 * makes a new server and log for each test, so request counts start from zero or from a baseline
 * taken in the test.
 */
#include "qml/history/history_view_fixture.h"

#include "app/navigation/navigator.h"
#include "core/models/playback/player_stream.h"
#include "core/tv/content_focus_tracker.h"
#include "features/history/tv_history_screen_state.h"

namespace {

using tessaro::testing::HistoryViewTest;

// The position here is the index in the item names: historyRow0 and historyCard0 are 512, index 4
// is 603. Only 512 has a season and an episode, which is why card 0 gets a third delete button and
// card 1 does not. In three columns the five entries fill one row and leave two for the next.
const char kFeed[] = R"({"data": [
    {"post_id": 512, "title": "Dark", "progress_percent": 40, "season": 1, "episode": 3},
    {"post_id": 600, "title": "Film", "progress_percent": 90},
    {"post_id": 601, "title": "Second film", "progress_percent": 10},
    {"post_id": 602, "title": "Third film", "progress_percent": 0.4},
    {"post_id": 603, "title": "Fourth film", "progress_percent": 70}]})";

class HistoryView : public HistoryViewTest {
protected:
    // The session and the scripted feed must be in place before the tab is pushed, or its first
    // load would run without them. A fatal failure in here only returns from this function, so
    // callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void loadHistory(QSize windowSize)
    {
        signIn();
        serve("/lumora/v1/progress/continue", kFeed);
        ASSERT_NO_FATAL_FAILURE(loadTab("historyTab", windowSize));
        ASSERT_TRUE(QTest::qWaitFor([&] { return find(root.get(), QStringLiteral("historyRow0"))
                                              || find(root.get(), QStringLiteral("historyCard0")); }));
        renderFrame();
    }
    [[nodiscard]] bool shows(const char *name) const
    {
        QQuickItem *found = find(root.get(), QString::fromLatin1(name));
        return found && found->isVisible();
    }
    [[nodiscard]] QQuickItem *face(int card) const
    {
        // The face has the same name in every card, so the search starts at the numbered card.
        return find(item(QStringLiteral("historyCard%1").arg(card)), QStringLiteral("historyCardFace"));
    }
};

// The form follows the window across 900 pixels, both ways, without asking for the history again.
TEST_F(HistoryView, TheFormSwitchesAtNineHundredWithoutReloading)
{
    ASSERT_NO_FATAL_FAILURE(loadHistory({899, 700}));
    const size_t loads = requests("/lumora/v1/progress/continue");
    // The first width equals the loaded one, so the narrow form is checked before any switch; 899
    // to 900 then tests the exact boundary, and 1400 to 899 the way back.
    for (const int width : {899, 900, 1400, 899, 640}) {
        SCOPED_TRACE(width);
        window.resize(width, 700);
        const bool wide = width >= 900;
        ASSERT_TRUE(QTest::qWaitFor([&] { return shows(wide ? "historyCard4" : "historyRow4"); }));
        EXPECT_EQ(shows("historyHeading"), !wide) << "the heading only in the narrow form";
        EXPECT_EQ(shows("historyGrid"), wide);
        EXPECT_EQ(shows("historyList"), !wide);
    }
    EXPECT_EQ(requests("/lumora/v1/progress/continue"), loads);
}

TEST_F(HistoryView, TheGridHasTheColumnsOfItsWidth)
{
    // The tab is given the whole 1000-pixel window here: 944 usable, 3 columns of 304.
    ASSERT_NO_FATAL_FAILURE(loadHistory({1000, 700}));
    QQuickItem *first = item(QStringLiteral("historyCard0"));
    QQuickItem *fourth = item(QStringLiteral("historyCard3"));
    // 1000 less 28 at each side is 944; two gaps of 16 leave 912, so a column is 304 wide and, at
    // 164 to 283, about 176.2 high.
    EXPECT_DOUBLE_EQ(first->width(), (944 - 32) / 3.0);
    EXPECT_NEAR(first->height(), 164 * first->width() / 283, 1e-9);
    const QPointF a = first->mapToScene(QPointF(0, 0));
    const QPointF b = item(QStringLiteral("historyCard1"))->mapToScene(QPointF(0, 0));
    // mapToScene gives the left edge in the mirrored layout too: card 0 spans 668 to 972, and card
    // 1 begins at 668 - 16 - 304 = 348.
    EXPECT_DOUBLE_EQ(a.x() + first->width(), 1000 - 28) << "the first card at the right edge";
    EXPECT_DOUBLE_EQ(b.x() + first->width() + 16, a.x()) << "the next one to its left, 16 apart";
    EXPECT_GT(fourth->mapToScene(QPointF(0, 0)).y(), a.y()) << "the fourth starts the second row";
}

TEST_F(HistoryView, ArrowKeysWalkTheRowsAndEnterResumesInThePlayer)
{
    ASSERT_NO_FATAL_FAILURE(loadHistory({800, 600}));
    // In the narrow form the click itself starts the resume, so the player has to be closed again
    // before the keys can be tested.
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centreOf(item(QStringLiteral("historyRow1"))));
    ASSERT_EQ(focused(), item(QStringLiteral("historyRow1"))) << "a click focuses and selects the row";
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentPage() == QLatin1String("tvPlayerScreen"); }));
    services->root().rootNavigator()->pop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentPage() == QLatin1String("tvHistoryScreen"); }));
    QObject *state = item(QStringLiteral("tvHistoryScreen"))->property("historyState").value<QObject *>();
    // The page can change back before the state is free, and a resume asked for while it is busy
    // is dropped, so the Enter further down needs this wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !state->property("busy").toBool(); })) << "once the player is gone";

    item(QStringLiteral("historyRow0"))->forceActiveFocus();
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), item(QStringLiteral("historyRow1")));
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), item(QStringLiteral("historyRow2")));
    EXPECT_EQ(services->root().focusTracker()->lastNode(), focused()) << "the shell's focus memory";
    press(Qt::Key_Up);
    EXPECT_EQ(focused(), item(QStringLiteral("historyRow1")));
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    EXPECT_EQ(focused(), item(QStringLiteral("historyRow0"))) << "focus stays at the top edge";

    const size_t asked = requests("/site/v1/route/play");
    press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentPage() == QLatin1String("tvPlayerScreen"); }));
    EXPECT_EQ(requests("/site/v1/route/play"), asked + 1);
    auto *player = navigator()->property("currentItem").value<QQuickItem *>();
    EXPECT_EQ(player->property("contentId").toString(), QStringLiteral("512"));
}

// The state pushes the player itself: one at a time, with the play link's stream, and it is free
// again once that page has gone.
TEST_F(HistoryView, AResumeOpensOnePlayerWithItsStreamAndEndsWhenItHasGone)
{
    ASSERT_NO_FATAL_FAILURE(loadHistory({800, 600}));
    auto *state = qobject_cast<tessaro::TvHistoryScreenState *>(
        item(QStringLiteral("tvHistoryScreen"))->property("historyState").value<QObject *>());
    ASSERT_NE(state, nullptr);
    const size_t asked = requests("/site/v1/route/play");
    // The state turns busy before resume returns. No event loop runs before the second call, so
    // the first resume is certainly still under way then.
    state->resume(0);
    EXPECT_TRUE(state->busy());
    state->resume(1); // a second row while the first one runs
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentPage() == QLatin1String("tvPlayerScreen"); }));

    tessaro::Navigator &root = *services->root().rootNavigator();
    EXPECT_EQ(root.depth(), 2) << "one player";
    QQuickItem *player = root.currentPage();
    EXPECT_EQ(player->property("contentId").toString(), QStringLiteral("512"));
    EXPECT_TRUE(player->property("stream").value<tessaro::PlayerStream>().streamUrl().endsWith(QLatin1String("/media/clip.mp4")));
    EXPECT_EQ(requests("/site/v1/route/play"), asked + 1);
    EXPECT_TRUE(state->property("busy").toBool()) << "while the player is open";

    root.pop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !state->property("busy").toBool(); })) << "once the player is gone";
    // An unchanged count shows that the request for row 1 was dropped, not queued to run once the
    // player closed.
    EXPECT_EQ(requests("/site/v1/route/play"), asked + 1);
}

TEST_F(HistoryView, ArrowsWalkTheGridAndUpReachesACardsDeleteButton)
{
    ASSERT_NO_FATAL_FAILURE(loadHistory({1000, 700}));
    const auto removeOf = [&](int card) {
        return find(item(QStringLiteral("historyCard%1").arg(card)), QStringLiteral("historyCardDelete"));
    };
    // Cards 0, 1 and 2 fill the top row from the right and 3 and 4 the next, so card 4 lies under
    // card 1 and nothing lies under card 2.
    face(0)->forceActiveFocus();
    press(Qt::Key_Up);
    EXPECT_EQ(focused(), removeOf(0));
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), face(0));
    press(Qt::Key_Left);
    EXPECT_EQ(focused(), face(1)) << "right to left: left is the next card";
    press(Qt::Key_Left);
    EXPECT_EQ(focused(), face(2));
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), face(4)) << "nothing below the third column: the nearest card of the next row";
    press(Qt::Key_Right);
    EXPECT_EQ(focused(), face(3)) << "along a row the delete buttons are passed by";
    press(Qt::Key_Up);
    EXPECT_EQ(focused(), removeOf(3));
    press(Qt::Key_Up);
    EXPECT_EQ(focused(), face(0)) << "from the delete button up to the row above";
    press(Qt::Key_Up);
    EXPECT_EQ(focused(), removeOf(0));
    press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return overlayItem(QStringLiteral("historyDeleteQuestion")) != nullptr; }));
    // The tracker holds the card's face, although Enter was pressed with the delete button
    // focused.
    EXPECT_EQ(services->root().focusTracker()->lastNode(), face(0));
}

// Unlike a narrow row, a card answers Enter with a dialog, and its continue button leads to the
// title page, not to the player.
TEST_F(HistoryView, AWideCardAsksWhatToDoAndItsButtonAsksToRemove)
{
    ASSERT_NO_FATAL_FAILURE(loadHistory({1000, 700}));
    QQuickItem *remove = find(item(QStringLiteral("historyCard1")), QStringLiteral("historyCardDelete"));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centreOf(remove));
    ASSERT_TRUE(QTest::qWaitFor([&] { return overlayItem(QStringLiteral("historyDeleteQuestion")) != nullptr; }));
    EXPECT_EQ(overlayItem(QStringLiteral("historyActionTitle")), nullptr) << "the card itself did not open";
    EXPECT_FALSE(overlayItem(QStringLiteral("historyDeleteAll"))->isVisible()) << "a film: two buttons";
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centreOf(overlayItem(QStringLiteral("historyDeleteCancel"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return overlayItem(QStringLiteral("historyDeleteQuestion")) == nullptr; }));
    // No baseline is needed: the log is new for this test, so zero means that cancelling sent
    // nothing.
    EXPECT_EQ(requests("/lumora/v1/progress/item"), 0u);

    // The keyboard: Enter on a card, then Enter on the focused "continue" button.
    face(0)->forceActiveFocus();
    press(Qt::Key_Return);
    // Focus is awaited, not just the dialog, because the next Enter goes to whichever item has the
    // focus.
    ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == overlayItem(QStringLiteral("historyActionContinue")); }));
    press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentPage() == QLatin1String("tvDetailScreen"); }));
    auto *detail = navigator()->property("currentItem").value<QQuickItem *>();
    EXPECT_EQ(detail->property("titleId").toString(), QStringLiteral("512"));
}

TEST_F(HistoryView, AnEpisodeCanBeRemovedWithItsWholeSeries)
{
    ASSERT_NO_FATAL_FAILURE(loadHistory({1000, 700}));
    face(0)->forceActiveFocus();
    press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == overlayItem(QStringLiteral("historyActionContinue")); }));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centreOf(overlayItem(QStringLiteral("historyActionDelete"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return overlayItem(QStringLiteral("historyDeleteAll")) != nullptr; }));
    QQuickItem *all = overlayItem(QStringLiteral("historyDeleteAll"));
    EXPECT_TRUE(all->isVisible()) << "an episode: three buttons";
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centreOf(all));
    // The log is matched by path alone, so this proves one request to the item endpoint, not its
    // method or what it carried.
    ASSERT_TRUE(QTest::qWaitFor([&] { return requests("/lumora/v1/progress/item") == 1; }));
}

TEST_F(HistoryViewTest, WithoutASessionTheTabSaysNothingWasWatched)
{
    // Loading the tab directly skips signIn and serve. The empty text is there as soon as the tab
    // is loaded; what is awaited is its becoming visible.
    ASSERT_NO_FATAL_FAILURE(loadTab("historyTab", {1000, 700}));
    QQuickItem *empty = item(QStringLiteral("historyEmpty"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return empty->isVisible(); }));
    EXPECT_EQ(empty->property("text").toString(), QStringLiteral("هنوز چیزی تماشا نکرده‌اید"));
}

} // namespace
