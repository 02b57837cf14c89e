/*
 * Drives the artist directory, the categories dialog, the FAQ, the top chart and the artist page
 * through the shell's navigators, with keys, a wheel event and window resizes. Most tests load the
 * scene at a chosen size, push a page or open the dialog, wait for a named item and then check
 * geometry, focus, navigation depth or the number of requests per endpoint. Replies and
 * transitions arrive through the event loop, so their results are polled for rather than read at
 * once. Request counts add up over a test, so each expected number includes the requests made
 * before it.
 */
#include "qml/history/history_view_fixture.h"

#include "faq_result.h"
#include "pending_result.h"

#include "app/navigation/route_table.h"
#include "core/models/catalog/search_filters.h"
#include "core/models/playback/faq_entry.h"

#include <QCoroTimer>
#include <QWheelEvent>

#include <chrono>
#include <stdexcept>

namespace {

using namespace tessaro;
using tessaro::testing::HistoryViewTest;
using tessaro::testing::RecordingShell;

// The co_await makes this a coroutine, so the exception is kept in the task and reaches whoever
// awaits it; a plain function would throw at the call. The short sleep also means that the failure
// comes later, through the event loop.
QCoro::Task<QList<FaqEntry>> brokenFaqs()
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(1));
    throw std::runtime_error("a reply of another shape");
}

// Succeeds with no entries after the same delay, so the page has to tell an empty reply from a
// failed one.
QCoro::Task<QList<FaqEntry>> noFaqs()
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(1));
    co_return QList<FaqEntry>{};
}

class PeopleViewTest : public HistoryViewTest {
protected:
    // The shell's two navigators: content pages under the root's dialogs.
    void loadScene(QSize size)
    {
        ASSERT_NO_FATAL_FAILURE(loadShellNavigators());
        // The size is set after the navigators are loaded, and the frame lets the layout follow it
        // before a test reads any geometry.
        window.resize(size);
        renderFrame();
    }

    Navigator *content() { return services->root().contentNavigator(); }
    bool waitFor(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, 20000); }
    QQuickItem *waitForItem(QQuickItem *under, const char *name)
    {
        QQuickItem *found = nullptr;
        // The lookup runs again on each poll, since the item may not exist until its data has
        // come. A null result means that the last lookup found nothing.
        waitFor([&] { return (found = find(under, QString::fromLatin1(name))) != nullptr && found->isVisible(); });
        return found;
    }
    static QRectF sceneRect(const QQuickItem *item)
    {
        // Scene coordinates let items with different parents be compared directly.
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    // Where the drawn text of a Text item ends on the right, from its effective alignment.
    static qreal drawnRight(const QQuickItem *text)
    {
        const QRectF box = sceneRect(text);
        const qreal drawn = text->property("contentWidth").toReal();
        // The effective alignment includes layout mirroring, which the alignment set on the item
        // does not show.
        switch (text->property("effectiveHorizontalAlignment").toInt()) {
        case Qt::AlignRight: return box.right();
        // Centred text leaves half of the free width on each side: a box from 100 with width 300
        // and text 120 wide gives 100 + 420 / 2 = 310, the end of text that runs from 190 to 310.
        case Qt::AlignHCenter: return box.left() + (box.width() + drawn) / 2;
        default: return box.left() + drawn;
        }
    }
    QObject *openDialog() { return services->root().rootNavigator()->showDialog(QString::fromLatin1(routes::kCategoriesDialog)); }
};

TEST_F(PeopleViewTest, ArtistTilesStayWithinTheirWidthAndOpenTheArchive)
{
    ASSERT_NO_FATAL_FAILURE(loadScene({1000, 800}));
    QQuickItem *page = content()->push(QString::fromLatin1(routes::kArtistsTab));
    ASSERT_NE(page, nullptr);
    for (const int width : {1000, 1500, 1237}) {
        SCOPED_TRACE(width);
        window.resize(width, 800);
        renderFrame();
        QQuickItem *tile = waitForItem(page, "artistTile0");
        ASSERT_NE(tile, nullptr);
        EXPECT_LE(tile->width(), 210);
        QQuickItem *grid = find(page, QStringLiteral("artistsGrid"));
        const int columns = grid->property("columns").toInt();
        // Checks that the grid uses no more columns than it needs, with 10 taken off each cell for
        // the gap. For a grid 1000 wide, five columns pass because four would give tiles of 240;
        // six fail because five would already give 190.
        EXPECT_GT((grid->width() / (columns - 1)) - 10, 210) << "one column fewer would make tiles too wide";
        // The first tile must be in the leftmost cell, so this grid is not mirrored.
        EXPECT_LT(tile->mapToItem(grid, QPointF(0, 0)).x(), grid->property("cellWidth").toDouble()) << "left to right";
    }
    QQuickItem *tile = find(page, QStringLiteral("artistTile0"));
    tile->forceActiveFocus();
    press(Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return content()->depth() == 2; }));
    QQuickItem *archive = content()->currentPage();
    EXPECT_EQ(archive->objectName(), QStringLiteral("desktopArchiveScreen"));
    // Opened from the directory the archive has no back button, unlike the one opened from an
    // artist's page in the last test.
    EXPECT_FALSE(archive->property("showBack").toBool());
    const auto filters = archive->property("initialFilters").value<SearchFilters>();
    EXPECT_EQ(filters.advcast(), std::optional(QStringLiteral("Sara Nowak")));
}

TEST_F(PeopleViewTest, TheDialogSitsTopRightAtItsClampedSize)
{
    struct Case {
        QSize window;
        QRectF card;
    };
    // Both cards start 110 from the top and end 52 short of the window's right edge: 288 + 860 =
    // 1148 of 1200, and 28 + 620 = 648 of 700. Only the size differs between the two windows.
    for (const Case &c : {Case{{1200, 700}, {288, 110, 860, 382}}, Case{{700, 450}, {28, 110, 620, 320}}}) {
        ASSERT_NO_FATAL_FAILURE(loadScene(c.window));
        QPointer<QObject> dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        QQuickItem *card = waitForItem(window.contentItem(), "categoriesCard");
        ASSERT_NE(card, nullptr);
        renderFrame();
        EXPECT_EQ(QRectF(card->mapToScene(QPointF(0, 0)), card->size()), c.card);
        services->root().rootNavigator()->back();
        // The pointer turns null when the dialog is destroyed, not when it is merely hidden, so
        // the next pass cannot find this pass's card.
        ASSERT_TRUE(waitFor([&] { return !dialog; }));
    }
}

TEST_F(PeopleViewTest, EveryOptionTitleKeepsClearOfItsChevron)
{
    ASSERT_NO_FATAL_FAILURE(loadScene({1300, 800}));
    ASSERT_NE(openDialog(), nullptr);
    QQuickItem *first = waitForItem(window.contentItem(), "categoryOption0");
    ASSERT_NE(first, nullptr);
    renderFrame();
    // The number of options comes from the reply, so the loop runs until a name is missing. The
    // check on the first option above keeps it from passing with nothing to look at.
    for (int index = 0;; ++index) {
        QQuickItem *option = find(window.contentItem(), QStringLiteral("categoryOption%1").arg(index));
        if (!option)
            break;
        SCOPED_TRACE(index);
        QQuickItem *title = find(option, QStringLiteral("categoryOptionTitle"));
        QQuickItem *chevron = find(option, QStringLiteral("categoryOptionChevron"));
        ASSERT_NE(title, nullptr);
        ASSERT_NE(chevron, nullptr);
        // The chevron sits at the left edge; a long title, centred in what is left, must not reach it.
        const QRectF titleBox = title->mapRectToItem(option, title->boundingRect());
        // Both boxes are mapped into the option, as the title and the chevron may have different
        // parents.
        const QRectF chevronBox = chevron->mapRectToItem(option, chevron->boundingRect());
        EXPECT_LT(chevronBox.right(), option->width() / 2);
        EXPECT_GE(titleBox.left(), chevronBox.right());
        EXPECT_LE(titleBox.right(), option->width());
    }
}

TEST_F(PeopleViewTest, KeysMoveThroughTheDialogAndAnOptionOpensItsArchiveAfterItCloses)
{
    RecordingShell shell(services->root());
    ASSERT_NO_FATAL_FAILURE(loadScene({1300, 800}));
    content()->push(QString::fromLatin1(routes::kPlaceholderTab), {{QStringLiteral("title"), QStringLiteral("home")}});
    QPointer<QObject> dialog = openDialog();
    QQuickItem *overlay = window.contentItem();
    QQuickItem *first = waitForItem(overlay, "categoriesTab0");
    // The keys may only be sent once the dialog has put the focus on its first tab; three Down
    // presses counted from anywhere else would not end on tab 3.
    ASSERT_TRUE(waitFor([&] { return focused() == first; }));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(focused()->objectName(), QStringLiteral("categoriesTab3"));
    press(Qt::Key_Space);
    EXPECT_EQ(dialog->property("menuState").value<QObject *>()->property("selectedTab").toInt(), 3);
    ASSERT_NE(waitForItem(overlay, "categoryOption0"), nullptr);
    // The running count for this endpoint is 1 for this dialog, 2 once the archive has asked for
    // its own options and 3 after the dialog opens a second time.
    EXPECT_EQ(requests("/site/v1/route/taxTv"), 1u);
    // The options lie to the left of the tabs. Which of them takes the focus is left open; only
    // the kind of item is checked.
    press(Qt::Key_Left);
    ASSERT_TRUE(focused()->objectName().startsWith(QLatin1String("categoryOption"))) << focused()->objectName().toStdString();
    press(Qt::Key_Return);
    // The dialog may be hidden or already destroyed by the time of a poll, so the pointer is
    // tested before its property is read.
    ASSERT_TRUE(waitFor([&] { return !dialog || !dialog->property("visible").toBool(); }));
    EXPECT_EQ(shell.lastRoute, QStringLiteral("archive"));
    QQuickItem *archive = content()->currentPage();
    EXPECT_EQ(archive->objectName(), QStringLiteral("desktopArchiveScreen"));
    // An option of tab 3 sets the country filter; the test asks only that it is set, not to which
    // value.
    EXPECT_TRUE(archive->property("initialFilters").value<SearchFilters>().advcountry().has_value());
    // The archive asks for its own options.
    ASSERT_TRUE(waitFor([&] { return requests("/site/v1/route/taxTv") == 2u; }));

    // Each opening asks once; the footer's FAQ shows its questions collapsed, in reply order.
    dialog = openDialog();
    QQuickItem *faqButton = waitForItem(overlay, "categoriesFooter-faq");
    ASSERT_NE(faqButton, nullptr);
    ASSERT_TRUE(waitFor([&] { return requests("/site/v1/route/taxTv") == 3u; }));
    faqButton->forceActiveFocus();
    press(Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return content()->currentPage()->objectName() == QStringLiteral("desktopFaqScreen"); }));
    QQuickItem *faq = content()->currentPage();
    QQuickItem *row = waitForItem(faq, "faqRow0");
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(find(row, QStringLiteral("faqAnswer"))->isVisible());
    // The page gives the focus to the first question by itself. Enter sent before that would not
    // reach the row.
    ASSERT_TRUE(waitFor([&] { return focused() == row; }));
    press(Qt::Key_Return);
    EXPECT_TRUE(find(row, QStringLiteral("faqAnswer"))->isVisible());
}

TEST_F(PeopleViewTest, AFailedOrEmptyFaqRequestShowsItsTextNotASpinner)
{
    ASSERT_NO_FATAL_FAILURE(loadScene({1200, 800}));
    // The table holds functions, not tasks, so each request starts only when its own pass of the
    // loop calls it.
    const struct {
        QCoro::Task<QList<FaqEntry>> (*questions)();
        QString text;
    } outcomes[] = {
        {brokenFaqs, QStringLiteral("ارتباط با سرور برقرار نشد. دوباره تلاش کنید.")},
        {noFaqs, QStringLiteral("سوالی برای نمایش وجود ندارد")},
    };
    for (const auto &outcome : outcomes) {
        PendingResult *faqs = charts::followFaqs(outcome.questions(), nullptr);
        QQuickItem *page = content()->push(QString::fromLatin1(routes::kFaq), {{QStringLiteral("faqs"), QVariant::fromValue<QObject *>(faqs)}});
        ASSERT_NE(page, nullptr);
        // The result was made without a parent, so the page must take it over; as a child of the
        // page it is then deleted together with it.
        EXPECT_EQ(faqs->parent(), page) << "the page owns the outcome";
        QQuickItem *message = waitForItem(page, "faqMessage");
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->property("text").toString(), outcome.text);
        // Once the message shows, neither the spinner nor the list may be left visible beside it,
        // for the failure and the empty reply alike.
        EXPECT_FALSE(find(page, QStringLiteral("faqSpinner"))->isVisible());
        EXPECT_FALSE(find(page, QStringLiteral("faqList"))->isVisible());
        content()->pop();
    }
}

TEST_F(PeopleViewTest, ChartColumnsFollowThePageWidthAndShowMoreAsksTheNextPage)
{
    ASSERT_NO_FATAL_FAILURE(loadScene({1100, 900}));
    QQuickItem *page = content()->push(QString::fromLatin1(routes::kTopChart), {{QStringLiteral("kind"), QStringLiteral("movies")}});
    QQuickItem *card = waitForItem(page, "chartCard0");
    ASSERT_NE(card, nullptr);
    // The rank shown counts from one, while the cards' object names count from zero.
    EXPECT_EQ(find(card, QStringLiteral("chartRank"))->property("text").toString(), QStringLiteral("1"));
    EXPECT_EQ(find(card, QStringLiteral("chartTitle"))->property("text").toString(), QStringLiteral("The Pomegranate Garden"));
    struct Case {
        int width;
        int columns;
    };
    for (const Case c : {Case{1100, 3}, Case{1039, 2}, Case{679, 1}}) {
        window.resize(c.width, 900);
        renderFrame();
        EXPECT_EQ(find(page, QStringLiteral("chartGrid"))->property("columns").toInt(), c.columns) << c.width;
    }
    // The three resizes changed only the number of columns; laying the grid out again must not ask
    // the server again.
    EXPECT_EQ(requests("/site/v1/route/top250movies"), 1u);
    QQuickItem *more = waitForItem(page, "chartMore");
    ASSERT_NE(more, nullptr);
    more->forceActiveFocus();
    press(Qt::Key_Return);
    // A card this far down is the sign that the second page has been added, so the request count
    // is read only after it appears.
    ASSERT_NE(waitForItem(page, "chartCard15"), nullptr);
    EXPECT_EQ(requests("/site/v1/route/top250movies"), 2u);
    ASSERT_TRUE(waitFor([&] { return !find(page, QStringLiteral("chartMore"))->isVisible(); })) << "page 2 of 2";
}

TEST_F(PeopleViewTest, AFilterSheetPickRestartsTheDirectory)
{
    ASSERT_NO_FATAL_FAILURE(loadScene({1200, 800}));
    QQuickItem *page = content()->push(QString::fromLatin1(routes::kArtistsTab));
    ASSERT_NE(waitForItem(page, "artistTile0"), nullptr);
    QQuickItem *gender = find(page, QStringLiteral("genderFilter"));
    gender->forceActiveFocus();
    press(Qt::Key_Return);
    // The sheet is looked for from the window's content item because it opens above the page, not
    // inside it.
    QQuickItem *female = waitForItem(window.contentItem(), "filterChoice-female");
    ASSERT_NE(female, nullptr);
    // The sheet starts on the choice for any gender, and the two Down presses are counted from
    // there.
    ASSERT_TRUE(waitFor([&] { return focused() && focused()->objectName() == QStringLiteral("filterChoice-any"); }));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), female);
    press(Qt::Key_Return);
    // The first request filled the directory when the page opened; the pick must cause exactly one
    // more.
    ASSERT_TRUE(waitFor([&] { return requests("/site/v1/route/artistsApp") == 2u; }));
    ASSERT_TRUE(waitFor([&] { return find(page, QStringLiteral("genderFilter"))->property("label").toString() == QStringLiteral("زن"); }));
    EXPECT_FALSE(find(window.contentItem(), QStringLiteral("artistFilterSheet")));
}

TEST_F(PeopleViewTest, TheArtistPageShowsTheProfileAndItsWorks)
{
    ASSERT_NO_FATAL_FAILURE(loadScene({1300, 900}));
    // A page beneath gives the back button somewhere to go: home is depth 1, the artist 2 and the
    // archive 3, and the test ends at depth 1 again.
    content()->push(QString::fromLatin1(routes::kPlaceholderTab), {{QStringLiteral("title"), QStringLiteral("home")}});
    QQuickItem *page = content()->push(QString::fromLatin1(routes::kArtist),
                                       {{QStringLiteral("termId"), QStringLiteral("901")}, {QStringLiteral("name"), QStringLiteral("Dariush Kaveh")}});
    ASSERT_NE(page, nullptr);
    QQuickItem *name = waitForItem(page, "artistName");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->property("text").toString(), QStringLiteral("Dariush Kaveh"));
    ASSERT_NE(waitForItem(page, "gridPoster0"), nullptr);
    EXPECT_EQ(find(page, QStringLiteral("artistWorks"))->height(), 560);
    EXPECT_TRUE(find(page, QStringLiteral("artistBiography"))->isVisible());
    // The wheel over the works scrolls the works, not the page around them.
    QQuickItem *works = find(page, QStringLiteral("artistWorks"));
    QQuickItem *pageView = find(page, QStringLiteral("artistProfileView"));
    QQuickItem *grid = find(works, QStringLiteral("posterGridView"));
    const QPointF inside = works->mapToScene(QPointF(works->width() / 2, 100));
    // The point lies 100 below the top of the works; outside the window the wheel event would hit
    // nothing and the checks after it would mean nothing.
    ASSERT_LT(inside.y(), window.height());
    const double before = pageView->property("contentY").toDouble();
    // An angle delta of 120 is one notch of a common wheel, so -240 is two notches towards the end
    // of the content. The pixel delta is left empty, as with a plain mouse.
    QWheelEvent wheel(inside, window.mapToGlobal(inside.toPoint()), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window, &wheel);
    // The wheel starts a flick, which moves the works from the next animation tick on.
    EXPECT_TRUE(waitFor([&] { return grid->property("contentY").toDouble() > 0.0; }));
    // Read only after the works have moved, since before the flick starts the outer page would be
    // still in any case.
    EXPECT_EQ(pageView->property("contentY").toDouble(), before);
    // Right to left: the Latin name starts beside the photo, the headings at the right edge, the
    // archive button at the left.
    const QRectF photo = sceneRect(find(page, QStringLiteral("artistPhoto")));
    // The parent of the back button stands for the page's content column, whose edges the headings
    // and the archive button must meet.
    const QRectF column = sceneRect(find(page, QStringLiteral("artistBack"))->parentItem());
    // The end of the drawn text is measured, not the item's box: a box can reach the photo while
    // left-aligned Latin text inside it ends far short of it.
    EXPECT_NEAR(drawnRight(name), photo.left() - 20, 2);
    EXPECT_NEAR(drawnRight(find(page, QStringLiteral("artistBiographyHeading"))), column.right(), 2);
    EXPECT_NEAR(drawnRight(find(page, QStringLiteral("artistWorksHeading"))), column.right(), 2);
    EXPECT_NEAR(sceneRect(find(page, QStringLiteral("artistArchive"))).left(), column.left(), 2);
    QQuickItem *archive = find(page, QStringLiteral("artistArchive"));
    archive->forceActiveFocus();
    press(Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return content()->depth() == 3; }));
    EXPECT_EQ(content()->currentPage()->property("title").toString(), QStringLiteral("آرشیو بازیگر: Dariush Kaveh"));
    EXPECT_TRUE(content()->currentPage()->property("showBack").toBool());
    // Back to the artist page first, so that its own back button is what takes the depth from 2 to
    // 1.
    content()->pop();
    ASSERT_TRUE(waitFor([&] { return content()->depth() == 2; }));
    find(page, QStringLiteral("artistBack"))->forceActiveFocus();
    press(Qt::Key_Space);
    ASSERT_TRUE(waitFor([&] { return content()->depth() == 1; }));
}

} // namespace
