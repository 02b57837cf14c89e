/*
 * Loads a scrolling page with a long list or grid in it and checks that only the delegates near
 * the screen exist while layout, focus and arrow keys behave as if all of them did. Each test
 * loads one of the two QML sources, renders a frame, then moves the page by contentY or by keys
 * and reads delegates back by object name. PageList holds the shared helpers, and PageGrid reuses
 * them for single key moves in a mirrored grid. A frame has to be rendered after a jump before
 * geometry is read, because the views make and place delegates from the new position.
 */
#include "tv_qml_fixture.h"

#include <cmath>

namespace {

using tessaro::testing::TvQmlFixture;

// A page that scrolls as a whole: a heading, 2,000 rows of uneven heights (the view estimates the ones
// it has not made) and a footer. Rows walk by arrow keys and scroll into view as they take the focus.
const QByteArray kPage = R"(
Flickable {
    objectName: "page"
    width: 800; height: 600
    clip: true
    contentWidth: width
    contentHeight: column.height
    boundsBehavior: Flickable.StopAtBounds
    TvFocusTraversal.route: true
    Column {
        id: column
        width: parent.width
        Rectangle { objectName: "heading"; width: parent.width; height: 300; color: "grey" }
        PageListView {
            objectName: "rows"
            width: parent.width
            spacing: 4
            model: ListModel { id: rows }
            delegate: TvFocusable {
                required property int index
                required property string label
                objectName: label
                width: ListView.view.width
                height: 40 + (index % 7) * 13
                ensureVisible: true
                selectHandler: () => {}
            }
        }
        Rectangle { objectName: "footer"; width: parent.width; height: 200; color: "grey" }
        Rectangle { id: more; objectName: "more"; width: parent.width; height: 54; color: "gold" }
    }
    Component.onCompleted: {
        for (let i = 0; i < 2000; ++i)
            rows.append({label: "row" + i})
    }
    // The last page comes in: its rows go at the end and the button asking for more goes away.
    function appendLastPage() {
        for (let i = 2000; i < 2005; ++i)
            rows.append({label: "row" + i})
        more.visible = false
    }
    // A changed row far above, one put in at the top and one taken out below the screen.
    function change() {
        rows.setProperty(10, "label", "changed")
        rows.insert(0, {label: "new"})
        rows.remove(1990)
    }
}
)";

// A right-to-left grid of 3,000 tiles in a page, four a row.
const QByteArray kGrid = R"(
Flickable {
    objectName: "page"
    width: 800; height: 600
    clip: true
    contentWidth: width
    contentHeight: grid.height
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
    TvFocusTraversal.route: true
    PageGridView {
        id: grid
        objectName: "tiles"
        width: parent.width
        cellWidth: 200; cellHeight: 150
        model: 3000
        delegate: TvFocusable {
            required property int index
            objectName: "tile" + index
            width: 180; height: 130
            ensureVisible: true
            selectHandler: () => {}
        }
    }
}
)";

class PageList : public TvQmlFixture {
protected:
    QQuickItem *page() { return item(QStringLiteral("page")); }
    // PageListView exposes its inner view as `list`; count and contentItem are read from that
    // inner item, not from the wrapper.
    QQuickItem *rowsView() { return item(QStringLiteral("rows"))->property("list").value<QQuickItem *>(); }

    // The delegates the view holds now.
    int made(QQuickItem *view)
    {
        auto *content = view->property("contentItem").value<QQuickItem *>();
        int count = 0;
        // Delegates are told from the view's other children by their object name, so a delegate
        // without one would not be counted.
        for (QQuickItem *child : content->childItems())
            count += child->objectName().isEmpty() ? 0 : 1;
        return count;
    }

    // Where the item sits in the page's content.
    double pageY(QQuickItem *target)
    {
        // Measured against the Flickable's contentItem, so the result does not change with
        // contentY. onScreen maps to the page itself instead, and its result does.
        auto *content = page()->property("contentItem").value<QQuickItem *>();
        return target->mapToItem(content, QPointF(0, 0)).y();
    }

    bool onScreen(QQuickItem *target)
    {
        const QRectF rect = target->mapRectToItem(page(), target->boundingRect());
        // The whole item must fit, with half a pixel of slack for fractional positions: in a page
        // 600 high, a row from 520 to 600.4 passes and one from 520 to 601 does not.
        return rect.top() >= -0.5 && rect.bottom() <= page()->height() + 0.5;
    }

    // A fatal assertion leaves only the function it is in, so callers wrap this helper and
    // scrollToEnd in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void scrollTo(double contentY)
    {
        page()->setProperty("contentY", contentY);
        ASSERT_NO_FATAL_FAILURE(renderFrame());
    }

    // The contentY at which the last pixel of the content touches the bottom of the page. It is
    // computed afresh on each call because contentHeight changes with the view's estimate.
    double end() { return page()->property("contentHeight").toDouble() - page()->height(); }

    // The view's estimate of the rows it has not made changes the page's length as it makes others:
    // jumps to the end until the page rests there.
    void scrollToEnd()
    {
        // Each jump may make rows whose real heights move the end again, so the target is read
        // anew on every pass. Twenty passes bound the loop, and the check after it fails if the
        // page has still not come to rest.
        for (int settle = 0; settle < 20 && std::abs(page()->property("contentY").toDouble() - end()) > 0.5; ++settle)
            ASSERT_NO_FATAL_FAILURE(scrollTo(end()));
        ASSERT_NEAR(page()->property("contentY").toDouble(), end(), 0.5);
    }

    void press(Qt::Key key, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(&window, key);
            // The focused row scrolls into view after the next frame; the keys follow the view.
            renderFrame();
        }
    }
};

// Row heights run from 40 to 118 in a cycle of seven that adds up to 553, so with spacing the
// 2,000 rows take 165,931 pixels. A screen of 600 shows about seven of them; the limit of 40
// leaves room for rows made ahead but fails if the view makes them all.
TEST_F(PageList, OnlyRowsNearTheScreenAreMadeWhereverThePageIs)
{
    ASSERT_NO_FATAL_FAILURE(load(kPage));
    ASSERT_NO_FATAL_FAILURE(renderFrame());
    QQuickItem *view = rowsView();
    EXPECT_EQ(view->property("count").toInt(), 2000);
    EXPECT_NE(find(root.get(), QStringLiteral("row0")), nullptr);
    EXPECT_LT(made(view), 40);

    // Two jumps down and one back up, each too far for the rows already made to cover the new
    // place.
    for (const double at : {20000.0, 55000.0, 3000.0}) {
        ASSERT_NO_FATAL_FAILURE(scrollTo(at));
        EXPECT_LT(made(view), 40) << "at " << at;
        // The screen's middle shows rows, made and drawn where the page shows them.
        int covering = 0;
        for (QQuickItem *child : view->property("contentItem").value<QQuickItem *>()->childItems()) {
            const QRectF rect = child->mapRectToItem(page(), child->boundingRect());
            // A child counts when it overlaps the band from 250 to 350 of the 600 high page: one
            // from 340 to 393 does, one that starts at 350 does not.
            covering += rect.top() < 350 && rect.bottom() > 250 && child->isVisible();
        }
        const bool covered = covering > 0;
        EXPECT_TRUE(covered) << "at " << at;
    }
}

TEST_F(PageList, TheEndsOfTheListMeetTheHeadingAndTheFooterAfterAJump)
{
    ASSERT_NO_FATAL_FAILURE(load(kPage));
    ASSERT_NO_FATAL_FAILURE(renderFrame());
    // Straight to the end: the view lays the last rows out from its estimate.
    ASSERT_NO_FATAL_FAILURE(scrollToEnd());
    QQuickItem *last = item(QStringLiteral("row1999"));
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(pageY(last) + last->height(), pageY(item(QStringLiteral("footer"))), 0.5);
    // Below the last row come the footer of 200 and the button of 54, so with the page at its end
    // the row, 92 high, spans 254 to 346 on the screen.
    EXPECT_TRUE(onScreen(last));

    // And back to the top, also in one jump: the first row follows the heading.
    for (int settle = 0; settle < 5; ++settle)
        ASSERT_NO_FATAL_FAILURE(scrollTo(0));
    QQuickItem *first = item(QStringLiteral("row0"));
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(pageY(first), 300, 0.5);
    QQuickItem *second = item(QStringLiteral("row1"));
    // Row 0 is 40 high and the spacing is 4, so row 1 belongs at 344.
    EXPECT_NEAR(pageY(second), 300 + first->height() + 4, 0.5);
}

TEST_F(PageList, ArrowKeysWalkTheRowsInOrderAndScrollThemIntoView)
{
    ASSERT_NO_FATAL_FAILURE(load(kPage));
    ASSERT_NO_FATAL_FAILURE(renderFrame());
    item(QStringLiteral("row0"))->forceActiveFocus();
    for (int row = 1; row <= 60; ++row) {
        press(Qt::Key_Down);
        QQuickItem *focused = window.activeFocusItem();
        ASSERT_NE(focused, nullptr);
        ASSERT_EQ(focused->objectName(), QStringLiteral("row%1").arg(row));
        // The scroll into view animates; once it rests the row is on the screen.
        ASSERT_TRUE(QTest::qWaitFor([&] { return onScreen(focused); }, 3000)) << row;
    }
    // Row 60 starts at 5,202 in the content and is 92 high, so it is whole on the screen only once
    // contentY has reached 4,694.
    EXPECT_GT(page()->property("contentY").toDouble(), 1000);
    EXPECT_LT(made(rowsView()), 40);
    press(Qt::Key_Up, 3);
    EXPECT_EQ(window.activeFocusItem()->objectName(), QStringLiteral("row57"));
}

TEST_F(PageList, KeysFasterThanTheFramesFindTheNextRowsMade)
{
    ASSERT_NO_FATAL_FAILURE(load(kPage));
    ASSERT_NO_FATAL_FAILURE(renderFrame());
    ASSERT_NO_FATAL_FAILURE(scrollTo(20000));
    // The last row the screen shows whole takes the focus.
    QQuickItem *lowest = nullptr;
    // The order of childItems is not relied on: the named row with the largest y among those
    // wholly on screen is taken.
    for (QQuickItem *child : rowsView()->property("contentItem").value<QQuickItem *>()->childItems()) {
        if (!child->objectName().isEmpty() && onScreen(child) && (!lowest || child->y() > lowest->y()))
            lowest = child;
    }
    ASSERT_NE(lowest, nullptr);
    lowest->forceActiveFocus();
    ASSERT_NO_FATAL_FAILURE(renderFrame());
    // The number follows the three letters of "row", so "row241" gives 241.
    const int from = lowest->objectName().mid(3).toInt();
    // A held key: eight presses before the page has moved or drawn again.
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(&window, Qt::Key_Down);
    // The presses go straight to QTest::keyClick because press() renders a frame after each key.
    // Any eight rows in sequence take at least 553 + 40 + 8 * 4 = 625 pixels, more than a screen,
    // so the keys must reach rows that were well below the screen when they began.
    EXPECT_EQ(window.activeFocusItem()->objectName(), QStringLiteral("row%1").arg(from + 8));
}

TEST_F(PageList, TheFocusedRowOutlivesScrollingAwayAndTheKeysGoOnFromIt)
{
    ASSERT_NO_FATAL_FAILURE(load(kPage));
    ASSERT_NO_FATAL_FAILURE(renderFrame());
    QQuickItem *third = item(QStringLiteral("row3"));
    // Row 3 spans 471 to 550 in the content, so it is already whole on the screen and taking the
    // focus needs no scroll.
    third->forceActiveFocus();
    ASSERT_NO_FATAL_FAILURE(renderFrame());
    // The page scrolls far past the row.
    ASSERT_NO_FATAL_FAILURE(scrollTo(20000));
    ASSERT_NO_FATAL_FAILURE(renderFrame());
    // The pointer is compared, not the name: the same delegate must have stayed alive, since one
    // destroyed and made again would have lost the focus.
    EXPECT_EQ(window.activeFocusItem(), third);
    EXPECT_LT(made(rowsView()), 45);
    press(Qt::Key_Down);
    EXPECT_EQ(window.activeFocusItem()->objectName(), QStringLiteral("row4"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return onScreen(window.activeFocusItem()); }));
}

TEST_F(PageList, RowsChangeInPlaceAndTheRowsOnScreenStayPut)
{
    ASSERT_NO_FATAL_FAILURE(load(kPage));
    ASSERT_NO_FATAL_FAILURE(renderFrame());
    ASSERT_NO_FATAL_FAILURE(scrollTo(30000));
    ASSERT_NO_FATAL_FAILURE(renderFrame());
    // A row that starts in the screen's middle.
    QQuickItem *shown = nullptr;
    for (QQuickItem *child : rowsView()->property("contentItem").value<QQuickItem *>()->childItems()) {
        const QRectF rect = child->mapRectToItem(page(), child->boundingRect());
        // Two neighbouring rows start at most 118 + 4 = 122 pixels apart, so the 200 pixel band
        // holds the start of at least one.
        if (!child->objectName().isEmpty() && rect.top() >= 200 && rect.top() < 400)
            shown = child;
    }
    ASSERT_NE(shown, nullptr);
    const QString name = shown->objectName();
    const double before = shown->mapToItem(page(), QPointF(0, 0)).y();

    // A delegate's height comes from its index, so the row put in at the top also changes the
    // heights of rows after it: the one moving from index 6 to 7 goes from 118 to 40.
    ASSERT_TRUE(QMetaObject::invokeMethod(page(), "change"));
    for (int settle = 0; settle < 3; ++settle)
        ASSERT_NO_FATAL_FAILURE(renderFrame());
    // One row went in and one came out, so the count is back at 2,000.
    EXPECT_EQ(rowsView()->property("count").toInt(), 2000);
    // Looked up again by name, because the change may have given the row another delegate.
    QQuickItem *again = item(name);
    ASSERT_NE(again, nullptr);
    // The inserted row takes 40 plus the spacing of 4, which lies within the tolerance of 60.
    EXPECT_NEAR(again->mapToItem(page(), QPointF(0, 0)).y(), before, 60)
        << "the row stays on the screen, moved by no more than the row put in above it";

    ASSERT_NO_FATAL_FAILURE(scrollTo(0));
    for (int settle = 0; settle < 3; ++settle)
        ASSERT_NO_FATAL_FAILURE(scrollTo(0));
    EXPECT_NEAR(pageY(item(QStringLiteral("new"))), 300, 0.5);
    // The renamed row is now at index 11 and starts at 1,135, below the 600 the screen shows, so
    // this also needs the view to make rows that far ahead.
    EXPECT_NE(find(root.get(), QStringLiteral("changed")), nullptr);
}

TEST_F(PageList, RowsAppendedAtTheEndLeaveTheRowsOnScreenWhereTheyWere)
{
    ASSERT_NO_FATAL_FAILURE(load(kPage));
    ASSERT_NO_FATAL_FAILURE(renderFrame());
    ASSERT_NO_FATAL_FAILURE(scrollToEnd());
    QQuickItem *last = item(QStringLiteral("row1999"));
    ASSERT_NE(last, nullptr);
    const double before = last->mapToItem(page(), QPointF(0, 0)).y();

    ASSERT_TRUE(QMetaObject::invokeMethod(page(), "appendLastPage"));
    for (int settle = 0; settle < 3; ++settle)
        ASSERT_NO_FATAL_FAILURE(renderFrame());
    // The five new rows add 402 pixels and the hidden button takes 54 away. If the button's height
    // went first, a page resting at its end would have to move back by 54, and the last row would
    // shift with it.
    EXPECT_NEAR(last->mapToItem(page(), QPointF(0, 0)).y(), before, 0.5)
        << "the page did not shrink for a moment and pull its content down";
    // Row 2000 starts 4 below row 1999, inside the screen, so it must have been made without any
    // scroll.
    EXPECT_NE(find(root.get(), QStringLiteral("row2000")), nullptr);
}

// One key press on the grid: the focus starts on tile `from` and must be on tile `to` afterwards.
// Equal numbers mean that the key must leave the focus where it is.
struct GridMove {
    const char *name;
    int from;
    Qt::Key key;
    int to;
};

// GoogleTest finds this by argument lookup and prints the case's name; without it a failure would
// show the struct as raw bytes.
void PrintTo(const GridMove &c, std::ostream *out)
{
    *out << c.name;
}

class PageGrid : public PageList, public ::testing::WithParamInterface<GridMove> {};

TEST_P(PageGrid, ArrowsFollowTheMirroredGridAndItsRowsComeIntoView)
{
    ASSERT_NO_FATAL_FAILURE(load(kGrid));
    ASSERT_NO_FATAL_FAILURE(renderFrame());
    QQuickItem *grid = item(QStringLiteral("tiles"))->property("grid").value<QQuickItem *>();
    EXPECT_LT(made(grid), 60) << "of 3,000";
    const GridMove &c = GetParam();
    if (c.from > 40) {
        // A tile far down does not exist until the page is near it, so the page moves first. For
        // tile 2001 the integer division gives row 500, which starts at 75,000; contentY 74,800
        // puts it 200 below the top of the screen, with the row above it also in view.
        page()->setProperty("contentY", (c.from / 4) * 150 - 200);
        ASSERT_NO_FATAL_FAILURE(renderFrame());
    }
    QQuickItem *from = item(QStringLiteral("tile%1").arg(c.from));
    ASSERT_NE(from, nullptr);
    from->forceActiveFocus();
    press(c.key);
    ASSERT_NE(window.activeFocusItem(), nullptr);
    EXPECT_EQ(window.activeFocusItem()->objectName(), QStringLiteral("tile%1").arg(c.to));
    ASSERT_TRUE(QTest::qWaitFor([&] { return onScreen(window.activeFocusItem()); }));
}

// With mirroring, tile 0 is at the right edge and tile 3 at the left, so Left raises the index and
// must not wrap from 3 to 4. Tile 13 is in the row from 450 to 600, so the row of tile 17 starts
// exactly below the screen. The names become test names and must stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Moves, PageGrid,
    ::testing::Values(GridMove{"LeftIsTheNextTile", 0, Qt::Key_Left, 1}, GridMove{"RightIsTheOneBefore", 2, Qt::Key_Right, 1},
                      GridMove{"DownIsTheNextRow", 1, Qt::Key_Down, 5},
                      GridMove{"DownFromTheLastRowOnScreenMakesTheNext", 13, Qt::Key_Down, 17},
                      GridMove{"UpFarDownTheGrid", 2001, Qt::Key_Up, 1997},
                      GridMove{"LeftAtTheRowsEndStays", 3, Qt::Key_Left, 3}),
    [](const ::testing::TestParamInfo<GridMove> &info) { return std::string(info.param.name); });

} // namespace
