/*
 * Drives the home page with key, pointer and resize events and checks where the focus goes, which
 * form the rows take, what the page opens and how it behaves while loading, failing and reloading.
 * The page comes up through `loadHome`, called in the test body or, for the short rows, in
 * `SetUp`. Answers scripted on `server` have to be added before that call, because showing the
 * page is what sends the request. Layout, scrolling and focus settle over several frames, so the
 * tests poll with `qWaitFor` before they read a result that depends on them. Rows are found by
 * title and cards by their index inside the row.
 */
#include "qml/home/home_view_fixture.h"

#include "content_focus_tracker.h"
#include "features/home/section_row_state.h"
#include "features/home/tv_home_screen_state.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

using tessaro::testing::HomeViewTest;

// These titles are lookup keys: `row` compares the whole string, so they must match the sample
// catalogue letter for letter, or the lookup yields null.
const QString kLatest = QStringLiteral("تازه‌ترین فیلم‌ها");
const QString kSeries = QStringLiteral("سریال‌های به‌روز شده");
const QString kAnimation = QStringLiteral("انیمیشن");
const QString kPicks = QStringLiteral("پیشنهاد ویژه");

class RowForm : public HomeViewTest, public ::testing::WithParamInterface<int> {};

// Resizing across 900 logical pixels of window width switches the form of every row, both ways.
TEST_P(RowForm, FollowsTheWindowWidthAcrossNineHundred)
{
    ASSERT_NO_FATAL_FAILURE(loadHome({1200, 800}));
    const int width = GetParam();
    // Starting at 1200, a parameter of 899 gives the forms TV, wide, TV, TV, while 900 and 1000
    // give wide three times and then TV. The value 900 itself therefore has to count as wide.
    for (const int step : {width, 1200, width, 640}) {
        window.resize(step, 800);
        const QString form = step >= 900 ? QStringLiteral("wideRowForm") : QStringLiteral("tvRowForm");
        ASSERT_TRUE(QTest::qWaitFor([&] { return find(row(kLatest), form) && find(row(kSeries), form); }))
            << "window " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, RowForm, ::testing::Values(899, 900, 1000),
                         [](const auto &info) { return std::to_string(info.param); });

TEST_F(HomeViewTest, ArrowKeysWalkTheHeroStripAndTheRowsBelow)
{
    ASSERT_NO_FATAL_FAILURE(loadHome({1200, 800}));
    QQuickItem *first = item(QStringLiteral("heroCard0"));
    // Key events go to whichever item has the focus, so the first key must wait until the strip
    // has taken it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == first; })) << "the strip's first card takes the focus";

    // The strip runs left to right inside the right-to-left page.
    QTest::keyClick(&window, Qt::Key_Right);
    EXPECT_EQ(focused(), item(QStringLiteral("heroCard1")));

    QTest::keyClick(&window, Qt::Key_Down);
    QQuickItem *inRow = focused();
    // Only the row is fixed here, not the card: which card takes the focus below the hero is left
    // open, and its index is read from the item afterwards.
    ASSERT_EQ(rowOf(inRow), row(kLatest)) << "down leaves the hero for the first row";
    EXPECT_EQ(services->root().focusTracker()->lastNode(), inRow);

    // Rows run right to left: arrow-left goes to the next card.
    const int at = inRow->objectName().mid(7).toInt();
    // The number after the seven letters of `rowCard` is the landing card's index: from `rowCard3`
    // comes 3, and card 4 is expected to take the focus.
    QTest::keyClick(&window, Qt::Key_Left);
    EXPECT_EQ(focused(), cardOf(kLatest, at + 1));

    // Moving down and up again is checked by row alone, so the test does not depend on which card
    // of a row receives the focus.
    QTest::keyClick(&window, Qt::Key_Down);
    EXPECT_EQ(rowOf(focused()), row(kSeries));
    QTest::keyClick(&window, Qt::Key_Up);
    EXPECT_EQ(rowOf(focused()), row(kLatest));
}

TEST_F(HomeViewTest, ArrowLeftAtTheStartOfAListOpensTheMenuInsteadOfMoving)
{
    // At 800 the rows take the TV form. The test uses no row but this one, so it does not wait for
    // the later ones.
    ASSERT_NO_FATAL_FAILURE(loadHome({800, 600}, kLatest));
    QQuickItem *heroFirst = item(QStringLiteral("heroCard0"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == heroFirst; }));
    QTest::keyClick(&window, Qt::Key_Left);
    // `menuRequests` is a running total over the whole test. It goes to 1 here and to 2 at the
    // row's first card, then has to stay at 2 for the keys that merely move the focus.
    EXPECT_EQ(shell->menuRequests, 1);
    EXPECT_EQ(focused(), heroFirst);

    // The TV form's first card: right-most in its row, so arrow-left would otherwise go to card 1.
    QQuickItem *rowFirst = cardOf(kLatest, 0);
    ASSERT_NE(rowFirst, nullptr);
    rowFirst->forceActiveFocus();
    QTest::keyClick(&window, Qt::Key_Left);
    EXPECT_EQ(shell->menuRequests, 2);
    EXPECT_EQ(focused(), rowFirst);

    // Any other card just moves on.
    cardOf(kLatest, 1)->forceActiveFocus();
    QTest::keyClick(&window, Qt::Key_Left);
    EXPECT_EQ(shell->menuRequests, 2);
    EXPECT_EQ(focused(), cardOf(kLatest, 2));

    // So does the first card once its list has left its start by more than a pixel.
    QQuickItem *list = find(row(kLatest), QStringLiteral("rowList"));
    rowFirst->forceActiveFocus();
    // Both a moving list and a running focus scroll could change `contentX` after it is set below,
    // which would put the list back at its start and make the key open the menu.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->property("moving").toBool() == false && !list->findChild<QObject *>(QStringLiteral("tessaroEnsureVisible")); }));
    // In this right-to-left list `contentX` falls as the view leaves its start. A shift of 1.5 is
    // just beyond the one pixel of tolerance, while card 0 keeps the focus.
    list->setProperty("contentX", list->property("contentX").toDouble() - 1.5);
    QTest::keyClick(&window, Qt::Key_Left);
    EXPECT_EQ(shell->menuRequests, 2);
    EXPECT_EQ(focused(), cardOf(kLatest, 1));
}

TEST_F(HomeViewTest, EnterOpensTheTitlePageOnTheNavigatorWithItsIdAlone)
{
    ASSERT_NO_FATAL_FAILURE(loadHome({1200, 800}));
    QQuickItem *card = cardOf(kLatest, 1);
    ASSERT_NE(card, nullptr);
    card->forceActiveFocus();
    QTest::keyClick(&window, Qt::Key_Return);
    QQuickItem *navigator = item(QStringLiteral("navigator"));
    // Depth 2 is the home page with the title page on top of it; `currentItem` is read only after
    // that, or it could still be the home page.
    ASSERT_TRUE(QTest::qWaitFor([&] { return navigator->property("depth").toInt() == 2; }));
    auto *page = navigator->property("currentItem").value<QQuickItem *>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), QStringLiteral("tvDetailScreen"));
    EXPECT_EQ(page->property("titleId").toString(), QStringLiteral("102"));
    // No item data may travel with the push, so a null or invalid value is expected and the id is
    // all the page has to work from.
    EXPECT_TRUE(page->property("item").isNull() || !page->property("item").isValid());
}

TEST_F(HomeViewTest, SeeAllHandsTheArchiveOfTheRowToTheShellWithoutAKey)
{
    ASSERT_NO_FATAL_FAILURE(loadHome({1200, 800}));
    // A row without an archive must have no pill at all: `find` has to return null, so a pill that
    // is merely hidden would fail.
    EXPECT_EQ(find(row(kPicks), QStringLiteral("seeAllPill")), nullptr) << "a row without archive link";
    QQuickItem *pill = find(row(kAnimation), QStringLiteral("seeAllPill"));
    ASSERT_NE(pill, nullptr);
    ASSERT_TRUE(pill->isVisible());
    // Raising the signal directly, instead of clicking, keeps the test independent of where the
    // row lies in relation to the window's lower edge.
    ASSERT_TRUE(QMetaObject::invokeMethod(pill, "clicked"));

    QQuickItem *navigator = item(QStringLiteral("navigator"));
    // The page is read without a wait, so the archive has to be on the navigator by the time the
    // signal's handlers return.
    auto *page = navigator->property("currentItem").value<QQuickItem *>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), QStringLiteral("desktopArchiveScreen"));
    EXPECT_EQ(page->property("title").toString(), kAnimation);
    EXPECT_FALSE(page->property("showBack").toBool());
    EXPECT_TRUE(shell->lastKey.isNull());
    // A property of another type would convert to default filters here, which the two checks on
    // the genre and the order would then catch.
    const auto filters = page->property("initialFilters").value<tessaro::SearchFilters>();
    EXPECT_EQ(filters.advgenre(), kAnimation);
    EXPECT_EQ(filters.advorderby(), QStringLiteral("new"));
}

TEST_F(HomeViewTest, PagingArrowsFollowTheWideListFromItsRightToLeftStart)
{
    ASSERT_NO_FATAL_FAILURE(loadHome({1200, 800}));
    QQuickItem *latest = row(kLatest);
    auto *rowState = qobject_cast<tessaro::SectionRowState *>(latest->property("rowState").value<QObject *>());
    ASSERT_NE(rowState, nullptr);
    QQuickItem *back = find(latest, QStringLiteral("backArrow"));
    QQuickItem *forward = find(latest, QStringLiteral("forwardArrow"));
    EXPECT_FALSE(back->property("enabledState").toBool());
    EXPECT_TRUE(forward->property("enabledState").toBool());
    EXPECT_TRUE(forward->property("icon").toString().endsWith(QStringLiteral("ic_chevron_left.svg")))
        << "forward points the way a right-to-left row reads";
    // The list starts at its right end: card 0 is the right-most.
    EXPECT_GT(cardOf(kLatest, 0)->mapToScene({0, 0}).x(), cardOf(kLatest, 1)->mapToScene({0, 0}).x());

    // The calls follow each other without waiting for the scroll, and three of them have to be
    // enough to reach the far end. The arrows change only as the list gets there, hence the wait
    // after the loop.
    for (int page = 0; page < 3; ++page)
        rowState->page(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !forward->property("enabledState").toBool(); }));
    EXPECT_TRUE(back->property("enabledState").toBool());

    for (int page = 0; page < 3; ++page)
        rowState->page(-1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !back->property("enabledState").toBool(); }));
    EXPECT_TRUE(forward->property("enabledState").toBool());

    // Seven posters fit in the row: after the first frame neither arrow can page.
    QQuickItem *picks = row(kPicks);
    EXPECT_FALSE(find(picks, QStringLiteral("backArrow"))->property("enabledState").toBool());
    EXPECT_FALSE(find(picks, QStringLiteral("forwardArrow"))->property("enabledState").toBool());
}

TEST_F(HomeViewTest, PointerOverAStripCardMakesItTheHeroTitle)
{
    ASSERT_NO_FATAL_FAILURE(loadHome({1200, 800}));
    QQuickItem *third = item(QStringLiteral("heroCard2"));
    QTest::mouseMove(&window, centreOf(third));
    auto *heroState = item(QStringLiteral("heroSection"))->property("heroState").value<QObject *>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return heroState->property("index").toInt() == 2; }));
    // The third card has index 2 and the id 103, so this check ties the index to the title it
    // stands for.
    EXPECT_EQ(heroState->property("currentId").toString(), QStringLiteral("103"));
    EXPECT_TRUE(find(third, QStringLiteral("posterBorder"))->isVisible()) << "the current card is selected";
    // The text has one character in front of the title, which `mid(1)` drops before comparing.
    EXPECT_EQ(item(QStringLiteral("heroTitle"))->property("text").toString().mid(1),
              QStringLiteral("The Pomegranate Garden"));
}

// One window size with the number of hero cards that must be seen whole in it.
struct StripCase {
    QSize window;
    int wholeCards;
};

class HeroStrip : public HomeViewTest, public ::testing::WithParamInterface<StripCase> {};

// The strip ends before the info panel, whose plot runs the panel's width, and shows whole cards only.
TEST_P(HeroStrip, ShowsWholeCardsClearOfTheInfoPanel)
{
    ASSERT_NO_FATAL_FAILURE(loadHome(GetParam().window));
    // Rectangles are taken in scene coordinates because the list, its cards and the info panel
    // have different parents, so their own positions cannot be compared.
    const auto sceneRect = [](const QQuickItem *at) { return at->mapRectToScene(QRectF(0, 0, at->width(), at->height())); };
    QQuickItem *strip = item(QStringLiteral("heroStrip"));
    // Until the entrance has run to 1 the rectangles measured below may still be changing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip->property("progress").toDouble() == 1; })) << "the strip's entrance";
    QQuickItem *list = item(QStringLiteral("heroStripList"));
    const QRectF shown = sceneRect(list);
    EXPECT_LE(shown.right(), sceneRect(item(QStringLiteral("heroInfo"))).left());
    int whole = 0;
    // Counting stops at the first index without a card, and cards wholly outside the list's area
    // are skipped. A card that is partly inside fails: one 200 wide with 190 showing is 10 short,
    // far over the half pixel allowed for rounding.
    for (int index = 0; QQuickItem *card = find(list, QStringLiteral("heroCard%1").arg(index)); ++index) {
        const QRectF seen = sceneRect(card).intersected(shown);
        if (seen.isEmpty())
            continue;
        EXPECT_NEAR(seen.width(), card->width(), 0.5) << "card " << index << " is cut";
        ++whole;
    }
    EXPECT_EQ(whole, GetParam().wholeCards);
}

// The home tab's width in the host's smallest window (1000 less the rail) and in its default one: the
// sample's four hero cards all show there, as before.
INSTANTIATE_TEST_SUITE_P(TabWidths, HeroStrip,
                         ::testing::Values(StripCase{{928, 650}, 2}, StripCase{{1368, 900}, 4}),
                         [](const auto &info) { return std::to_string(info.param.window.width()); });

TEST_F(HomeViewTest, TheSkeletonShowsTwoRowsOfEightWhileThePageLoads)
{
    // The answer is held back for 1.5 seconds so that the skeleton stays long enough to be found
    // and counted.
    server->scripts().add(tessaro::fake::Json::parse(
        R"({"path": "/wp-json/site/v1/route/homePage", "action": "delay", "delay_ms": 1500})"));
    // An empty row title skips the wait for rows, which would otherwise outlast the very state
    // under test.
    ASSERT_NO_FATAL_FAILURE(loadHome({1200, 800}, QString()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(root.get(), QStringLiteral("homeSkeleton")) != nullptr; }, 5000));
    QQuickItem *skeleton = item(QStringLiteral("homeSkeleton"));
    int rows = 0;
    int blocks = 0;
    // The walk calls itself for each child, which a lambda held in `auto` could not do by name;
    // hence the `std::function`.
    std::function<void(QQuickItem *)> count = [&](QQuickItem *at) {
        rows += at->objectName() == QLatin1String("skeletonRow");
        // The blocks are not counted as items but taken from the `count` of their holder: two rows
        // with 8 each give the 16 expected below.
        if (at->objectName() == QLatin1String("skeletonBlocks"))
            blocks += at->property("count").toInt();
        for (QQuickItem *child : at->childItems())
            count(child);
    };
    count(skeleton);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(blocks, 16);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(root.get(), QStringLiteral("homeSkeleton")) == nullptr; }, 10000));
}

TEST_F(HomeViewTest, AFailedLoadOffersARetryThatHoldsTheFocus)
{
    // The failure is scripted before the page loads, so the first request already gets status 500.
    server->scripts().add(tessaro::fake::Json::parse(
        R"({"path": "/wp-json/site/v1/route/homePage", "action": "respond", "status": 500, "body": {}})"));
    ASSERT_NO_FATAL_FAILURE(loadHome({1200, 800}, QString()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(root.get(), QStringLiteral("homeRetryButton")) != nullptr; }, 10000));
    QQuickItem *retry = item(QStringLiteral("homeRetryButton"));
    // Return is later sent to the window, not to the button, so it can start a retry only once the
    // button has the focus.
    ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == retry; }));
    EXPECT_EQ(item(QStringLiteral("homeMessage"))->property("text").toString(), QString());

    // With the script gone the next request gets the sample page. If it stayed, the retry would
    // fail again and no hero card would appear.
    server->scripts().clear();
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(root.get(), QStringLiteral("heroCard0")) != nullptr; }, 10000));
}

// A reload that brings the same page keeps the rows' delegates, their cards and the focus in them.
TEST_F(HomeViewTest, AReloadWithTheSamePageKeepsTheRowsAndTheFocusedCard)
{
    ASSERT_NO_FATAL_FAILURE(loadHome({1200, 800}));
    // A `QPointer` turns null when its item is deleted, so a delegate that was replaced can be
    // told from one that was kept; a plain pointer would dangle.
    const QPointer<QQuickItem> latest = row(kLatest);
    const QPointer<QQuickItem> card = cardOf(kLatest, 1);
    ASSERT_NE(card, nullptr);
    card->forceActiveFocus();
    ASSERT_EQ(focused(), card.data());

    auto *homeState = qobject_cast<tessaro::TvHomeScreenState *>(screen()->property("homeState").value<QObject *>());
    ASSERT_NE(homeState, nullptr);
    homeState->load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return homeState->property("showing").toBool(); }));
    renderFrame();
    // Items dropped with `deleteLater` live on until this event is delivered. Sending it now
    // ensures that a discarded row or card is gone before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(latest.isNull()) << "the row's delegate was made again";
    EXPECT_FALSE(card.isNull()) << "the card was made again";
    EXPECT_EQ(row(kLatest), latest.data());
    EXPECT_EQ(focused(), card.data());
}

// A page of two short rows, one titled in Latin letters, one in Persian.
const QString kAlpha = QStringLiteral("Row Alpha");
const QString kBeta = QStringLiteral("ردیف بتا");
// The titles must equal `kAlpha` and `kBeta`, by which the rows are looked up. Two cards leave a
// row shorter than either window, so its list has no reason to scroll.
const char kShortRows[] = R"({"path": "/wp-json/site/v1/route/homePage", "action": "respond", "body": {
    "home_widgets": [
        {"type": "movies", "title": "Row Alpha", "data": [{"post_id": 101, "title": "One"}, {"post_id": 102, "title": "Two"}]},
        {"type": "movies", "title": "ردیف بتا", "data": [{"post_id": 103, "title": "Three"}, {"post_id": 104, "title": "Four"}]}]}})";

// Both forms of a row, by the window's width: the wide one at 1200, the TV one at 800.
class ShortRows : public HomeViewTest, public ::testing::WithParamInterface<int> {
protected:
    // The order matters: the base class starts the server, the script goes onto it, and only then
    // is the page loaded. The wait names `kBeta`, because the default row of `loadHome` is not on
    // this page.
    void SetUp() override
    {
        HomeViewTest::SetUp();
        server->scripts().add(tessaro::fake::Json::parse(kShortRows));
        ASSERT_NO_FATAL_FAILURE(loadHome({GetParam(), GetParam() >= 900 ? 800 : 600}, kBeta));
    }

    // The space between the row's right edge and its content, in the row's current form.
    [[nodiscard]] double rightInset(QQuickItem *sectionRow) const
    {
        // The wide form's inset is computed as 17 times its `s` property, so an `s` of 1.2 gives
        // 20.4; the TV form offers its inset directly.
        if (QQuickItem *wide = find(sectionRow, QStringLiteral("wideRowForm")))
            return 17 * wide->property("s").toDouble();
        return find(sectionRow, QStringLiteral("tvRowForm"))->property("inset").toDouble();
    }

    // Where the glyphs of a Text end on the right, in the row's coordinates.
    static double textEnd(QQuickItem *text, QQuickItem *sectionRow)
    {
        // A Text can be wider than its glyphs, so its own right edge says little. With a width of
        // 300 and a content of 120, the glyphs end at 120 when aligned left, at 210 when centred
        // and at 300 when aligned right.
        const double content = text->property("contentWidth").toDouble();
        double end = content;
        // The effective alignment is the one after mirroring, which may swap left and right in a
        // right-to-left layout.
        switch (text->property("effectiveHorizontalAlignment").toInt()) {
        case Qt::AlignRight:
            end = text->width();
            break;
        case Qt::AlignHCenter:
            end = (text->width() + content) / 2;
            break;
        default:
            break;
        }
        return text->mapToItem(sectionRow, QPointF(end, 0)).x();
    }

    // Lets the scroll that a focus change starts after its next frame run to its end.
    void settle(QQuickItem *list)
    {
        // The scroll does not exist until these frames have passed; without them the wait below
        // would find none and succeed at once.
        renderFrame();
        renderFrame();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !list->findChild<QObject *>(QStringLiteral("tessaroEnsureVisible")); }));
    }
};

TEST_P(ShortRows, TitlesInEitherScriptEndAtTheReadingStart)
{
    for (const QString &title : {kAlpha, kBeta}) {
        QQuickItem *sectionRow = row(title);
        ASSERT_NE(sectionRow, nullptr);
        QQuickItem *text = find(sectionRow, QStringLiteral("rowTitle"));
        ASSERT_NE(text, nullptr);
        // A row 800 wide with an inset of 20 must end its title at 780, in Latin letters as in
        // Persian, since the page's direction decides and not the script.
        EXPECT_NEAR(textEnd(text, sectionRow), sectionRow->width() - rightInset(sectionRow), 1) << title.toStdString();
    }
}

TEST_P(ShortRows, AShortRowStaysAtTheReadingStartWhenACardTakesTheFocus)
{
    QQuickItem *sectionRow = row(kAlpha);
    QQuickItem *list = find(sectionRow, QStringLiteral("rowList"));
    const double start = sectionRow->width() - rightInset(sectionRow);
    const auto firstCardEnd = [&] {
        QQuickItem *first = cardOf(kAlpha, 0);
        return first->mapToItem(sectionRow, QPointF(first->width(), 0)).x();
    };
    EXPECT_NEAR(firstCardEnd(), start, 0.5) << "before any focus";
    // The resting position is noted before any card has the focus, so that a scroll caused by the
    // very first focus shows up too.
    const double resting = list->property("contentX").toDouble();
    // Going to card 1 and back covers a focus change in both directions, and each must leave the
    // list exactly where it rested.
    for (const int card : {0, 1, 0}) {
        cardOf(kAlpha, card)->forceActiveFocus();
        ASSERT_NO_FATAL_FAILURE(settle(list));
        EXPECT_DOUBLE_EQ(list->property("contentX").toDouble(), resting) << "card " << card;
        EXPECT_NEAR(firstCardEnd(), start, 0.5) << "card " << card;
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, ShortRows, ::testing::Values(1200, 800),
                         [](const auto &info) { return info.param >= 900 ? "Wide" : "Tv"; });

} // namespace
