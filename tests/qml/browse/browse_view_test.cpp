/*
 * Drives the browsing pages in a window with keys, mouse and wheel: the poster grid, the on-screen
 * keyboard, the live search dialog, and the archive's chip rows and menus. A test loads one tab,
 * then works on its page or pushes others on the root navigator, and finds the items by object
 * name. Loading, focus and animation go on in the event loop, so conditions are awaited before
 * geometry is read or the next key is sent. Where a loop opens a fresh page per case, it goes back
 * to depth 1 so that the cases do not affect each other.
 */
#include "qml/history/history_view_fixture.h"

#include "app/navigation/detail_opener.h"
#include "app/navigation/navigator.h"
#include "app/navigation/route_table.h"
#include "core/models/catalog/media_item.h"

#include <QQuickWindow>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

using namespace tessaro;
using tessaro::testing::HistoryViewTest;

// Records the titles it is asked to open and whether the dialog was gone by then.
class RecordingOpener : public QObject, public DetailOpener {
    Q_OBJECT
    Q_INTERFACES(tessaro::DetailOpener)

public:
    QStringList opened;
    // Set by the test once the dialog exists. While it is unset, goneWhenOpened comes out false.
    std::function<bool()> dialogGone;
    bool goneWhenOpened = false;
    void openDetail(const QVariant &item) override
    {
        opened.append(item.value<MediaItem>().id());
        // Asked during the call itself: later the dialog would be gone in either order, and the
        // answer would prove nothing.
        goneWhenOpened = dialogGone && dialogGone();
    }
};

class BrowseViewTest : public HistoryViewTest {
protected:
    // Ids count from 101 and titles from 0: titles(3) gives 101, 102 and 103, named Title 0 to
    // Title 2.
    static QVariantList titles(int count)
    {
        QVariantList items;
        for (int i = 0; i < count; ++i) {
            MediaItem::Fields fields;
            fields.id = QString::number(101 + i);
            fields.title = QStringLiteral("Title %1").arg(i);
            items.append(QVariant::fromValue(MediaItem(fields)));
        }
        return items;
    }

    QQuickItem *push(const char *route, const QVariantMap &arguments = {})
    {
        return services->root().rootNavigator()->push(QString::fromLatin1(route), arguments);
    }

    // Runs the event loop until the condition holds, for at most 20 seconds instead of Qt's
    // default of 5. It returns false on a timeout, so the result has to be asserted.
    bool waitFor(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, 20000); }
};

TEST_F(BrowseViewTest, GridGeometryFollowsTheWindow)
{
    // One window width and the grid expected there: pad is the space on each side of the grid, and
    // firstAtLeft tells at which end of the row tile 0 stands.
    struct Case {
        int width;
        bool archive;
        int columns;
        double pad;
        bool firstAtLeft;
    };
    const Case cases[] = {
        {1280, false, 7, 44.8, false},
        {400, false, 3, 32, false},
        {1400, true, 7, 0, true},
        {899, true, 5, 32, false},
    };
    ASSERT_NO_FATAL_FAILURE(loadTab("searchTab", {1280, 800}));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        QQuickItem *page = c.archive ? push(routes::kArchive) : push(routes::kListItems, {{"title", QStringLiteral("L")}, {"items", titles(12)}});
        ASSERT_NE(page, nullptr);
        // From the second case on, the page is built at the width of the case before and resized
        // afterwards, so the grid has to follow the window and not just start out right.
        window.resize(c.width, 800);
        ASSERT_TRUE(waitFor([&] { return find(page, QStringLiteral("gridPoster0")) != nullptr; }));
        renderFrame();
        QQuickItem *view = find(page, QStringLiteral("posterGridView"));
        QQuickItem *first = find(page, QStringLiteral("gridPoster0"));
        const double cellWidth = view->property("cellWidth").toDouble();
        // The columns are the whole cells that fit into the width; a rest narrower than a cell
        // stays empty.
        EXPECT_EQ(int(std::floor(view->width() / cellWidth)), c.columns);
        EXPECT_NEAR(view->x(), c.pad, 0.01);
        // The cell is rounded down to whole pixels before 12 are taken off for the tile. At 1280
        // that is (1280 - 89.6) / 7 = 170.06, so 170 and a tile of 158. The archive has 16 pixels
        // less to share: (1400 - 16) / 7 = 197.7, so 197 and a tile of 185.
        EXPECT_DOUBLE_EQ(first->width(), std::floor((c.width - (c.archive ? 16 : 0) - 2 * c.pad) / c.columns) - 12);
        const QPointF at = first->mapToItem(view, QPointF(0, 0));
        // At the left, tile 0 starts within the first cell. At the right, it starts within the
        // last cell's width of the view's end, with one pixel of tolerance.
        if (c.firstAtLeft)
            EXPECT_LT(at.x(), cellWidth);
        else
            EXPECT_GT(at.x(), view->width() - cellWidth - 1);
        services->root().rootNavigator()->pop();
        ASSERT_TRUE(waitFor([&] { return services->root().rootNavigator()->depth() == 1; }));
    }
}

TEST_F(BrowseViewTest, TheSearchTabStartsOnTheLayoutKeyAndTypesWithEnter)
{
    ASSERT_NO_FATAL_FAILURE(loadTab("searchTab", {1280, 800}));
    QQuickItem *layoutKey = item(QStringLiteral("layoutSwitch"));
    ASSERT_TRUE(waitFor([&] { return focused() == layoutKey; }));
    // This presses the layout key itself: it turns the Persian layout off and adds nothing to the
    // query, which at the end holds just the one letter typed with Space.
    press(Qt::Key_Return);
    QObject *state = item(QStringLiteral("tvSearchScreen"))->property("searchState").value<QObject *>();
    EXPECT_FALSE(state->property("persianLayout").toBool());
    press(Qt::Key_Down);
    renderFrame();
    // Which letter lies below the layout key is left open: the name's prefix shows that it is a
    // letter key, and later only the length of the query is compared.
    ASSERT_NE(focused(), layoutKey);
    ASSERT_TRUE(focused()->objectName().startsWith(QLatin1String("key_"))) << focused()->objectName().toStdString();
    press(Qt::Key_Space);
    EXPECT_EQ(state->property("query").toString().size(), 1);
}

// Each page hands its grid the navigator holding it; the tile's title opens there.
TEST_F(BrowseViewTest, EnterOnATileOpensTheTitlePage)
{
    ASSERT_NO_FATAL_FAILURE(loadTab("searchTab", {1280, 800}));
    // The list page is handed its titles. The archive gets no arguments and loads its own, so the
    // expected id is read from the tile and not written here.
    const std::pair<const char *, QVariantMap> pages[] = {
        {routes::kListItems, {{"title", QStringLiteral("L")}, {"items", titles(3)}}},
        {routes::kArchive, {}},
    };
    for (const auto &[route, arguments] : pages) {
        SCOPED_TRACE(route);
        QQuickItem *page = push(route, arguments);
        ASSERT_TRUE(waitFor([&] { return find(page, QStringLiteral("gridPoster0")) != nullptr; }));
        QQuickItem *tile = find(page, QStringLiteral("gridPoster0"));
        // The item is a property of the poster's parent. Its id is taken before Return is pressed,
        // while the tile's page is still the current one.
        const QString id = tile->parentItem()->property("item").value<MediaItem>().id();
        ASSERT_FALSE(id.isEmpty());
        tile->forceActiveFocus();
        press(Qt::Key_Return);
        ASSERT_TRUE(waitFor([&] { return currentPage() == QStringLiteral("tvDetailScreen"); }));
        auto *title = navigator()->property("currentItem").value<QQuickItem *>();
        EXPECT_EQ(title->property("titleId").toString(), id);
        // The title page stands on the pushed page, so two pages have to go: popTo drops
        // everything above the first one.
        services->root().rootNavigator()->popTo(services->root().rootNavigator()->pages().constFirst());
        ASSERT_TRUE(waitFor([&] { return services->root().rootNavigator()->depth() == 1; }));
    }
}

TEST_F(BrowseViewTest, TheLiveSearchFocusesItsFieldAndClosesBeforeATitleOpens)
{
    ASSERT_NO_FATAL_FAILURE(loadTab("searchTab", {1280, 800}));
    RecordingOpener opener;
    // The opener travels as a plain QObject pointer; Q_INTERFACES on its class lets qobject_cast
    // get from there to DetailOpener.
    QObject *dialog = services->root().rootNavigator()->showDialog(QString::fromLatin1(routes::kSearchDialog),
                                                                  {{"detailOpener", QVariant::fromValue<QObject *>(&opener)}});
    ASSERT_NE(dialog, nullptr);
    // Turns null when the dialog is deleted, so the check below cannot read a property of a dead
    // object.
    QPointer<QObject> alive(dialog);
    // Deleted, hidden and closing all count as gone, since a dialog that fades out may still exist
    // when the title opens.
    opener.dialogGone = [&] { return !alive || !alive->property("visible").toBool() || alive->property("closing").toBool(); };
    // Keys typed at once, while the dialog still fades in, belong to the field.
    QQuickItem *field = overlayItem(QStringLiteral("liveSearchField"));
    // Checked without waiting: the field must have the focus as soon as showDialog returns, or the
    // first letters would be lost.
    ASSERT_EQ(focused(), field);
    for (const char letter : {'s', 'h'})
        QTest::keyClick(&window, letter);
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("sh"));
    EXPECT_TRUE(alive->property("opacity").toDouble() < 1) << "typed after the fade: the case is not shown";
    ASSERT_TRUE(waitFor([&] { return overlayItem(QStringLiteral("gridPoster0")) != nullptr; }));
    // Two letters but one request: no search was sent for the "s" alone.
    EXPECT_EQ(requests("/site/v1/route/advancedsearch"), 1u);
    // While a newer search runs, the last answer's tiles are hidden: Down leaves the focus in the field.
    QTest::keyClick(&window, 'a');
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), field);
    QQuickItem *results = overlayItem(QStringLiteral("liveSearchResults"));
    EXPECT_FALSE(results->isVisible());
    // The tiles show again once the newer answer is in, and only then can Down go into them.
    ASSERT_TRUE(waitFor([&] { return results->isVisible(); }));
    EXPECT_EQ(requests("/site/v1/route/advancedsearch"), 2u);
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), overlayItem(QStringLiteral("gridPoster0")));
    press(Qt::Key_Return);
    // Comparing the whole list also proves that one Return opens one title, not two.
    EXPECT_EQ(opener.opened, QStringList{QStringLiteral("101")});
    EXPECT_TRUE(opener.goneWhenOpened) << "the dialog closes first";
}

TEST_F(BrowseViewTest, TheArchiveBackButtonNeedsShowBackAndAPageBelow)
{
    ASSERT_NO_FATAL_FAILURE(loadTab("archive", {1280, 800}));
    QQuickItem *alone = navigator()->property("currentItem").value<QQuickItem *>();
    alone->setProperty("showBack", true);
    renderFrame();
    EXPECT_FALSE(find(alone, QStringLiteral("archiveBack"))->isVisible()) << "nothing to go back to";

    // The page pushed without a back button stays below the second one, so the depth goes 1, 2, 3,
    // and the back button brings it to 2.
    for (const bool showBack : {false, true}) {
        QQuickItem *page = push(routes::kArchive, {{"showBack", showBack}});
        renderFrame();
        QQuickItem *back = find(page, QStringLiteral("archiveBack"));
        EXPECT_EQ(back->isVisible(), showBack);
        if (showBack) {
            back->forceActiveFocus();
            press(Qt::Key_Return);
            ASSERT_TRUE(waitFor([&] { return services->root().rootNavigator()->depth() == 2; })) << "it pops its page";
        }
    }
}

// The pages of the smallest and of the first window (1000 and 1440 less the rail): at the first the
// category row is wider than the page even at its smallest chips. Each row rests with its first chip
// whole at its right end, where the reader starts, also back at the small width after the wheel moved
// it there; the wheel, turned down or sideways, moves a row wider than the page on toward its left end.
TEST_F(BrowseViewTest, AnArchiveChipRowStartsAtItsFirstChipAndTheWheelMovesIt)
{
    // The order counts, since all cases share one page: the last one repeats the first after the
    // wheel has moved the row and the page has been wide in between.
    const struct {
        int width;
        const char *row;
        const char *firstChip;
        bool overflows;
    } cases[] = {
        {928, "categoryRow", "categoriesChip", true},
        {928, "filterRow", "sortChip", false},
        {1368, "categoryRow", "categoriesChip", false},
        {1368, "filterRow", "sortChip", false},
        {928, "categoryRow", "categoriesChip", true},
    };
    // Qt gives wheel angles in eighths of a degree, so 120 is the usual notch of 15 degrees. A
    // negative y turns down, and a positive x turns left.
    const QPoint turns[] = {{0, -120}, {120, 0}};
    ASSERT_NO_FATAL_FAILURE(loadTab("archive", {928, 650}));
    QQuickItem *page = navigator()->property("currentItem").value<QQuickItem *>();
    ulong clock = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " " + c.row);
        window.resize(c.width, 650);
        ASSERT_TRUE(waitFor([&] { return page->width() == c.width; }));
        QQuickItem *row = find(page, QString::fromLatin1(c.row));
        QQuickItem *chip = find(page, QString::fromLatin1(c.firstChip));
        ASSERT_NE(row, nullptr);
        ASSERT_NE(chip, nullptr);
        // The categories come with the filter options; the row is measured once they are in.
        ASSERT_TRUE(waitFor([&] { return find(page, QStringLiteral("categoryChip11")) != nullptr; }));
        renderFrame();
        // A row counts as too wide only from 20 pixels on, so the wheel below has at least the
        // distance that its check asks for.
        EXPECT_EQ(row->property("contentWidth").toDouble() > row->width() + 20, c.overflows);
        // Scene coordinates take the scrolling into account, so the chip can be compared with the
        // part of the row that is really shown.
        const QRectF shown = row->mapRectToScene(row->boundingRect());
        const QRectF at = chip->mapRectToScene(chip->boundingRect());
        EXPECT_TRUE(shown.contains(at)) << "the first chip is cut: " << at.x() << " to " << at.right() << " of " << shown.width();
        EXPECT_GT(at.right(), shown.right() - 20) << "the first chip is not at the right end";
        if (!c.overflows)
            continue;
        // The row starts at its right end, so moving on means a smaller contentX. Both turns begin
        // from this value.
        const double start = row->property("contentX").toDouble();
        for (const QPoint angle : turns) {
            SCOPED_TRACE(angle.x() ? "to the left" : "down");
            row->setProperty("contentX", start);
            // The window passes the wheel to what lies under this point, so it has to be on the
            // row; the middle is.
            const QPointF over = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));
            QWheelEvent wheel(over, window.mapToGlobal(over), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            // The turns are a second apart in event time, so that the second is not taken for the
            // rest of the first. The clock runs on across the cases and does not jump back.
            wheel.setTimestamp(clock += 1000);
            QCoreApplication::sendEvent(&window, &wheel);
            EXPECT_TRUE(waitFor([&] { return row->property("contentX").toDouble() < start - 20; }))
                << "the row did not move: " << row->property("contentX").toDouble() << " from " << start;
            // The row must stand still before the next turn sets contentX again, or the running
            // movement would carry it away from the start.
            ASSERT_TRUE(waitFor([&] { return !row->property("moving").toBool(); }));
        }
    }
}

// The sort and rating menus open under their chips, which now stand at the page's right edge: each
// menu lies inside the window, flush with its chip's right end.
TEST_F(BrowseViewTest, TheArchiveMenusOpenUnderTheirChipsInsideTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(loadTab("archive", {928, 650}));
    QQuickItem *page = navigator()->property("currentItem").value<QQuickItem *>();
    for (const char *name : {"sortChip", "imdbChip"}) {
        SCOPED_TRACE(name);
        QQuickItem *chip = find(page, QString::fromLatin1(name));
        ASSERT_NE(chip, nullptr);
        QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf(chip));
        ASSERT_TRUE(waitFor([&] { return overlayItem(QStringLiteral("menuEntry0")) != nullptr; }));
        QQuickItem *entry = overlayItem(QStringLiteral("menuEntry0"));
        // The entry may exist before its menu is shown in this window, and its place in the scene
        // means nothing until then.
        ASSERT_TRUE(waitFor([&] { return entry->isVisible() && entry->window() == &window; }));
        renderFrame();
        const QRectF menu = entry->mapRectToScene(entry->boundingRect());
        const QRectF under = chip->mapRectToScene(chip->boundingRect());
        EXPECT_TRUE(QRectF(0, 0, window.width(), window.height()).contains(menu))
            << "the menu runs out of the window: " << menu.x() << " to " << menu.right();
        // The entry is measured and not the menu's frame; the 12 pixels leave room for a margin
        // between them.
        EXPECT_NEAR(menu.right(), under.right(), 12) << "the menu is not under its chip's right end";
        press(Qt::Key_Escape);
        // Both menus call their first entry menuEntry0. Unless the old one is gone, the next pass
        // would measure it under the wrong chip. A closed menu may be kept, so hidden is as good
        // as gone.
        ASSERT_TRUE(waitFor([&] { return overlayItem(QStringLiteral("menuEntry0")) == nullptr || !overlayItem(QStringLiteral("menuEntry0"))->isVisible(); }));
    }
}

} // namespace

#include "browse_view_test.moc"
