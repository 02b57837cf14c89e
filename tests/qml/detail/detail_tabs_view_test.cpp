/*
 * Drives the title page in its TV and wide layouts against a fake server: focus and tab stops,
 * comments, episode cards and users' lists. A test loads the frame at a size that picks the
 * layout, opens a title by id, and then uses keys, the mouse or the page's state object. What is
 * shown is read from items found by object name, and what was asked is read from the server's
 * record of requests. Answers and fades come through the event loop, so tests wait for them and
 * draw a frame before looking for the items.
 */
#include "detail_view_fixture.h"

#include "comment_list_model.h"
#include "desktop_detail_view_state.h"
#include "tv_top_block_state.h"

#include "app/navigation/navigator.h"
#include "support/await_task.h"
#include "support/heard_qml_warnings.h"

#include <QImage>
#include <QQuickItem>
#include <QTest>

#include <algorithm>

namespace tessaro::testing {
namespace {

// Null when nothing in the window has the focus; withinNamed accepts that, but reading a name from
// it does not work.
QQuickItem *focusedItem(QQuickWindow &window)
{
    return window.activeFocusItem();
}

// The items Tab reaches from where the focus is, in order, until one comes round again (or Tab stays).
QList<QQuickItem *> tabStops(QQuickWindow &window)
{
    QList<QQuickItem *> stops;
    // The limit ends a walk that finds no repeat. The starting item is not in the list at first:
    // from X, the walk A, B, X, A gives A, B, X.
    for (int step = 0; step < 80; ++step) {
        QTest::keyClick(&window, Qt::Key_Tab);
        QQuickItem *stop = focusedItem(window);
        if (!stop || stops.contains(stop))
            break;
        stops.append(stop);
    }
    return stops;
}

// The wide page's comments tab with the first page of the sample's comments.
void showComments(DesktopDetailViewState *state)
{
    // The assertion below leaves only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    state->selectTab(4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->commentList()->count() == 10; }));
}

// The nearest ancestor (or the item itself) whose objectName starts with the prefix.
QQuickItem *withinNamed(QQuickItem *item, const QString &prefix)
{
    // A null item skips the loop and gives null, so the window's focus can be passed in unchecked.
    // The prefix matches numbered names too, such as posterTile0.
    for (; item; item = item->parentItem()) {
        if (item->objectName().startsWith(prefix))
            return item;
    }
    return nullptr;
}

// Every item under `item` (itself included) named `name`, in the item tree's order.
QList<QQuickItem *> namedWithin(QQuickItem *item, const QString &name)
{
    QList<QQuickItem *> found;
    if (item->objectName() == name)
        found.append(item);
    // childItems is the visual tree: what a view creates need not be a QObject child of the item
    // it is drawn in. An item comes before its children, and the children in their own order.
    for (QQuickItem *child : item->childItems())
        found += namedWithin(child, name);
    return found;
}

// Image.status as QML reads it.
enum ImageStatus { ImageNull, ImageReady, ImageLoading, ImageError };

// Every picture of the page has come and faded in, or failed and shows its error view.
bool picturesShown(const QQuickItem *page)
{
    const QList<QQuickItem *> pictures = page->findChildren<QQuickItem *>(QStringLiteral("networkImagePicture"));
    // A picture without a source counts as done, and so does a page without pictures, since all_of
    // is true for an empty list. Ready alone is not enough, as the fade still runs then.
    return std::all_of(pictures.begin(), pictures.end(), [](const QQuickItem *picture) {
        const int status = picture->property("status").toInt();
        return status == ImageNull || status == ImageError || (status == ImageReady && picture->opacity() >= 1.0);
    });
}

TEST_F(DetailViewTest, TheTvLayoutStartsOnPlayMovesIntoTheStripsAndARelatedTitleReplacesThePage)
{
    // At this width the page takes the TV layout; the tests of the wide page load 1300.
    ASSERT_NO_FATAL_FAILURE(loadFrame({880, 700}));
    QQuickItem *page = openTitle(QStringLiteral("201"));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(find(page, QStringLiteral("tvDetailLayout")), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return withinNamed(focusedItem(window), QStringLiteral("tvPlayButton")); }));
    // The layout's picture for the documentation, when asked for.
    if (const QString shot = qEnvironmentVariable("TITLE_TV_SHOT"); !shot.isEmpty()) {
        // Neither check is fatal: after 10 seconds the picture is saved even if a poster is still
        // missing.
        EXPECT_TRUE(QTest::qWaitFor([&] { return picturesShown(page); }, 10000)) << "the posters did not fade in";
        EXPECT_TRUE(window.grabWindow().save(shot));
    }
    for (const char *name : {"tvTrailerButton", "tvEpisodesButton", "tvBookmarkButton"}) {
        QQuickItem *button = find(page, QString::fromLatin1(name));
        EXPECT_TRUE(button && button->isVisible()) << name;
    }
    QStringList infoLines;
    // The rows are numbered from 0 without a gap, so the first name not found ends the list.
    for (int row = 0; QQuickItem *line = find(page, QStringLiteral("tvInfoRow") + QString::number(row)); ++row)
        infoLines.append(line->property("text").toString());
    EXPECT_EQ(infoLines, (QStringList{QStringLiteral("کارگردان: Dariush Kaveh"), QStringLiteral("نویسنده: Lena Ortiz"),
                                      QStringLiteral("زبان: فارسی"), QStringLiteral("محصول: 2022")}));

    bool inStrip = false;
    // How many rows lie between the play button and the first strip is left open; up to six
    // presses may be needed.
    for (int press = 0; press < 6 && !inStrip; ++press) {
        QTest::keyClick(&window, Qt::Key_Down);
        inStrip = withinNamed(focusedItem(window), QStringLiteral("posterTile")) != nullptr;
    }
    ASSERT_TRUE(inStrip) << "Down reaches a poster strip";

    Navigator *content = services->root().contentNavigator();
    // Taken before the related title is opened: the same depth afterwards shows that the new page
    // took the old one's place.
    const int depth = content->depth();
    QQuickItem *related = find(find(page, QStringLiteral("tvRelatedRow")), QStringLiteral("posterTile0"));
    ASSERT_NE(related, nullptr);
    // Down may have ended in another strip, so the focus is put on the related tile directly.
    related->forceActiveFocus();
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return content->currentPage()->property("titleId").toString() == u"202"; }));
    EXPECT_EQ(content->depth(), depth) << "replaced, not stacked";
}

// The window's pixels around an item, once they have stopped changing (a focus look fades in).
QImage settledLook(QQuickWindow &window, const QRect &area)
{
    // Starts as a null image, which no grab equals, so the look counts as settled only after two
    // equal grabs in a row. The area must not be empty: QImage::copy takes a null rectangle for
    // the whole image.
    QImage last;
    const bool settled = QTest::qWaitFor([&] {
        const QImage now = window.grabWindow().copy(area);
        const bool same = now == last;
        last = now;
        return same;
    }, 2000);
    // Not fatal: after 2 seconds the last grab is returned all the same, and the caller still
    // makes its comparison.
    EXPECT_TRUE(settled) << "the look keeps moving";
    return last;
}

TEST_F(DetailViewTest, EveryTabStopOfTheWidePageShowsWhereItIs)
{
    ASSERT_NO_FATAL_FAILURE(loadFrame({1300, 900}));
    QQuickItem *page = openTitle(QStringLiteral("201"));
    ASSERT_NE(page, nullptr);
    page->forceActiveFocus();
    const QList<QQuickItem *> stops = tabStops(window);
    // A walk that ended at once would leave the loop below with nothing to check, and the test
    // would pass.
    ASSERT_GT(stops.size(), 5);
    for (QQuickItem *stop : std::as_const(stops)) {
        // The reason matters: Qt's controls set visualFocus for focus that comes by key, not for
        // focus without such a reason.
        stop->forceActiveFocus(Qt::TabFocusReason);
        renderFrame();
        // Four pixels more on each side, as a focus ring may lie outside the item. The area is
        // then cut to the window, because the grab holds nothing beyond it.
        const QRect area = stop->mapRectToScene(stop->boundingRect()).toAlignedRect().adjusted(-4, -4, 4, 4)
                               .intersected(QRect(QPoint(0, 0), window.size()));
        // The stop lies wholly outside the window, so there are no pixels to compare.
        if (area.isEmpty())
            continue;
        const QImage focusedLook = settledLook(window, area);
        // Away to the empty root stack, which scrolls nothing.
        find(root.get(), QStringLiteral("rootStack"))->forceActiveFocus();
        const QImage plainLook = settledLook(window, area);
        EXPECT_NE(focusedLook, plainLook) << "no focus look on " << stop->objectName().toStdString() << " ("
                                          << stop->metaObject()->className() << ")";
    }
}

TEST_F(DetailViewTest, TheKeysWalkThroughTheCommentBoxToItsSendButtonAndSendTheComment)
{
    ASSERT_NO_FATAL_FAILURE(loadFrame({1300, 900}));
    QQuickItem *page = openTitle(QStringLiteral("201"));
    ASSERT_NE(page, nullptr);
    DesktopDetailViewState *state = wideStateOf(page);
    ASSERT_NO_FATAL_FAILURE(showComments(state));
    renderFrame();
    page->forceActiveFocus();
    const QList<QQuickItem *> stops = tabStops(window);
    const auto box = std::find_if(stops.cbegin(), stops.cend(), [](QQuickItem *stop) { return stop->objectName() == u"commentBox"; });
    ASSERT_NE(box, stops.cend()) << "the walk never reaches the comment box";
    // If Tab were typed into the box as text, the walk would meet the box again and stop, and the
    // box would be the last entry.
    ASSERT_NE(box + 1, stops.cend()) << "Tab stays in the comment box";
    EXPECT_EQ((*(box + 1))->objectName(), QStringLiteral("sendComment"));

    (*box)->forceActiveFocus(Qt::TabFocusReason);
    for (const int key : {int(Qt::Key_A), int(Qt::Key_Return), int(Qt::Key_B)})
        QTest::keyClick(&window, Qt::Key(key));
    // Inside the box Return starts a new line and does not send: the three keys give "a", a line
    // end and "b".
    EXPECT_EQ(state->commentText(), QStringLiteral("a\nb"));
    // This is the pair that a keyboard produces for Shift+Tab: the Backtab key with Shift held.
    QTest::keyClick(&window, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(focusedItem(window), *box) << "Shift+Tab stays in the comment box";
    // The first Tab comes back into the box from the stop before it, the second goes on to the
    // send button.
    QTest::keyClick(&window, Qt::Key_Tab);
    QTest::keyClick(&window, Qt::Key_Tab);
    ASSERT_EQ(focusedItem(window)->objectName(), QStringLiteral("sendComment"));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const std::vector<fake::Json> sent = served("/lumora/v1/comments");
        // Only a POST counts, since a request that merely reads comments would not prove that one
        // was sent.
        return std::any_of(sent.cbegin(), sent.cend(), [](const fake::Json &entry) { return entry.value("method", "") == "POST"; });
    })) << "no comment was sent";
}

TEST_F(DetailViewTest, TheEpisodeGridHasFourColumnsFrom850PxAndOpenCardsOutliveTabSwitches)
{
    // The grid is the window less the page's, the season card's and the group card's margins.
    const int margins = 96 + 24 + 28;
    ASSERT_NO_FATAL_FAILURE(loadFrame({850 + margins, 900}));
    QQuickItem *page = openTitle(QStringLiteral("201"));
    ASSERT_NE(page, nullptr);
    DesktopDetailViewState *state = wideStateOf(page);
    ASSERT_NE(state, nullptr);
    // Below 1050 px the header band is tall: the cards are opened through the state.
    state->toggleSeason(1);
    // The key is the season, a colon and the group's index, so 1:0 is the first group of season 1.
    // Its card exists only once the season is open, hence the wait before it is toggled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(page, QStringLiteral("qualityCard_1:0")) != nullptr; }));
    state->toggleGroup(QStringLiteral("1:0"));
    renderFrame();
    QQuickItem *grid = find(page, QStringLiteral("episodeGrid"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->width(), 850);
    EXPECT_EQ(grid->property("columns").toInt(), 4);
    window.resize(849 + margins, 900);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->width() == 849; }));
    // One pixel below the limit the grid goes from four columns straight to two.
    EXPECT_EQ(grid->property("columns").toInt(), 2);

    state->selectTab(2);
    renderFrame();
    // Another tab removes the grid's items, so what was open can survive only in the state. The
    // old pointer must not be used after this, and the grid is looked up anew.
    EXPECT_EQ(find(page, QStringLiteral("episodeGrid")), nullptr);
    state->selectTab(0);
    renderFrame();
    QQuickItem *again = find(page, QStringLiteral("episodeGrid"));
    ASSERT_NE(again, nullptr) << "the season and the group are still open";
    EXPECT_TRUE(again->isVisible());
}

TEST_F(DetailViewTest, TheMoreInformationRowsFollowTheirOrder)
{
    ASSERT_NO_FATAL_FAILURE(loadFrame({1300, 900}));
    QQuickItem *page = openTitle(QStringLiteral("201"));
    ASSERT_NE(page, nullptr);
    wideStateOf(page)->selectTab(2);
    renderFrame();
    QStringList labels;
    // Counts up until a number is missing, and so needs no fixed number of rows.
    for (int row = 0;; ++row) {
        QQuickItem *found = find(page, QStringLiteral("moreInfoRow") + QString::number(row));
        if (!found)
            break;
        labels.append(find(found, QStringLiteral("moreInfoLabel"))->property("text").toString());
    }
    // Only the end of the list is fixed; rows that come before these seven are allowed and not
    // compared.
    const QStringList tail{QStringLiteral("کشور"), QStringLiteral("سال انتشار"), QStringLiteral("ژانر"),
                           QStringLiteral("زبان"), QStringLiteral("امتیاز IMDb"), QStringLiteral("تعداد رای"),
                           QStringLiteral("ستارگان")};
    // A shorter list would give mid() a negative start below.
    ASSERT_GE(labels.size(), tail.size());
    EXPECT_EQ(labels.mid(labels.size() - tail.size()), tail);
    // Genres and cast are drawn as links and cards, so their rows' labels alone do not prove that
    // they have content.
    EXPECT_NE(find(page, QStringLiteral("genreLink0")), nullptr);
    EXPECT_NE(find(page, QStringLiteral("castCard0")), nullptr);
}

// The sample's comment 2 carries the user's like; no other comment has a vote.
TEST_F(DetailViewTest, OnlyTheCommentTheUserLikedShowsItsLikeHighlighted)
{
    ASSERT_NO_FATAL_FAILURE(loadFrame({1300, 900}));
    QQuickItem *page = openTitle(QStringLiteral("201"));
    ASSERT_NE(page, nullptr);
    ASSERT_NO_FATAL_FAILURE(showComments(wideStateOf(page)));
    renderFrame();
    // Without this count the test would pass with no cards at all, as the loop would check
    // nothing.
    int liked = 0;
    for (QQuickItem *card : namedWithin(page, QStringLiteral("commentCard"))) {
        const qint64 id = card->property("commentId").toLongLong();
        const bool like = find(card, QStringLiteral("commentLike"))->property("highlighted").toBool();
        // Compares in both directions: the like is lit for comment 2 and unlit for the others.
        EXPECT_EQ(like, id == 2) << "comment " << id;
        EXPECT_FALSE(find(card, QStringLiteral("commentDislike"))->property("highlighted").toBool()) << "comment " << id;
        liked += like ? 1 : 0;
    }
    EXPECT_EQ(liked, 1) << "comment 2's card was drawn";
}

TEST_F(DetailViewTest, CommentsPageOnAndAReplyFocusesTheBox)
{
    ASSERT_NO_FATAL_FAILURE(loadFrame({1300, 900}));
    QQuickItem *page = openTitle(QStringLiteral("201"));
    ASSERT_NE(page, nullptr);
    DesktopDetailViewState *state = wideStateOf(page);
    ASSERT_NO_FATAL_FAILURE(showComments(state));
    renderFrame();
    QQuickItem *more = find(page, QStringLiteral("loadMoreComments"));
    ASSERT_TRUE(more && more->isVisible());
    state->loadMoreComments();
    // The second page adds 6 comments to the first 10.
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->commentList()->count() == 16; }));
    renderFrame();
    EXPECT_FALSE(find(page, QStringLiteral("loadMoreComments"))->isVisible()) << "page 2 of 2";
    // Plain text shows markup inside a comment as it was typed instead of interpreting it.
    EXPECT_EQ(find(page, QStringLiteral("commentContent"))->property("textFormat").toInt(), int(Qt::PlainText));

    // At the page's end, far below the box: the pointer over the last reply button in the window
    // hovers it, and a click on it replies to its card and brings the box into view.
    QQuickItem *scroll = find(page, QStringLiteral("detailScroll"));
    // The content's height less the visible height is the furthest that the page scrolls.
    scroll->setProperty("contentY", scroll->property("contentHeight").toDouble() - scroll->height());
    renderFrame();
    const QList<QQuickItem *> faces = namedWithin(page, QStringLiteral("replyButton"));
    QQuickItem *reply = nullptr;
    for (QQuickItem *face : faces) {
        const QRectF inWindow = face->mapRectToScene(face->boundingRect());
        // Keeps the lowest button that ends inside the window, because a mouse event needs a point
        // in the window to reach it. An equal or higher button does not replace the one found.
        if (face->isVisible() && inWindow.bottom() < window.height() && (!reply || inWindow.top() > reply->mapToScene({}).y()))
            reply = face;
    }
    ASSERT_NE(reply, nullptr);
    QQuickItem *card = withinNamed(reply, QStringLiteral("commentCard"));
    QQuickItem *box = find(page, QStringLiteral("commentBox"));
    // Without this condition the last check of the test would hold even if nothing had scrolled.
    ASSERT_LT(box->mapToScene({}).y(), 0) << "the box is above the window";
    // The pointer goes through the window like a real one, so the hover also shows that nothing
    // covers the button at this point.
    QTest::mouseMove(&window, centreOf(reply));
    EXPECT_TRUE(QTest::qWaitFor([&] { return reply->property("hovered").toBool(); }, 2000));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centreOf(reply));
    ASSERT_TRUE(QTest::qWaitFor([&] { return withinNamed(focusedItem(window), QStringLiteral("commentBox")); }));
    EXPECT_EQ(state->commentNotice(), QStringLiteral("پاسخ به ") + card->property("author").toString());
    // Author and id are read from the card around the clicked button, so a reply to another
    // comment would show here.
    EXPECT_EQ(state->replyToId(), card->property("commentId").toInt());
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->mapToScene({}).y() >= 0; })) << "the box scrolled into view";
}

TEST_F(DetailViewTest, AUsersListCardFillsItsPostersOnceAndOpensTheList)
{
    ASSERT_NO_FATAL_FAILURE(loadFrame({1300, 900}));
    QQuickItem *page = openTitle(QStringLiteral("201"));
    ASSERT_NE(page, nullptr);
    DesktopDetailViewState *state = wideStateOf(page);
    state->selectTab(3);
    // The revision goes to 1 once the first filling of the posters is in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->listPostersRevision() == 1; }));
    // Counted after the filling, so its own lookups are included and a further one shows as a
    // difference.
    const std::size_t lookups = served("/site/v1/route/single").size();
    state->selectTab(0);
    state->selectTab(3);
    renderFrame();
    EXPECT_EQ(served("/site/v1/route/single").size(), lookups) << "drawn again, asked nothing";
    ASSERT_NE(find(page, QStringLiteral("userListCard0")), nullptr);
    state->openRelatedList(QVariant::fromValue(state->mediaDetail().relatedLists().first()));
    Navigator *content = services->root().contentNavigator();
    // The list opens on the content navigator: the title page and the list make two.
    ASSERT_TRUE(QTest::qWaitFor([&] { return content->depth() == 2; }));
    EXPECT_EQ(content->currentPage()->objectName(), QStringLiteral("tvListItemsScreen"));
    EXPECT_EQ(content->currentPage()->property("items").toList().size(), 3) << "the list's own titles";
}

// The cells of a users' list card that show a poster, in the item tree's order.
int postersShown(QQuickItem *card)
{
    const QList<QQuickItem *> cells = namedWithin(card, QStringLiteral("userListPoster"));
    // Hidden cells and cells without an address are left out, so the number grows while the
    // missing posters arrive.
    return int(std::count_if(cells.begin(), cells.end(), [](const QQuickItem *cell) {
        return cell->isVisible() && !cell->property("url").toString().isEmpty();
    }));
}

// Title 204's first list holds five titles and comes with the posters of two; the other three come from
// their titles, read before the page (as the home's hero reads some) or fetched when the tab shows.
class UsersListPosters : public DetailViewTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UsersListPosters, EveryCardShowsEveryPosterItHasWithoutABindingLoop)
{
    const bool titlesRead = GetParam();
    ASSERT_NO_FATAL_FAILURE(loadFrame({1300, 900}));
    if (titlesRead) {
        // Each title is awaited before the page opens, so the repository has read all three when
        // the card needs their posters.
        for (const char *id : {"201", "205", "206"})
            ASSERT_TRUE(awaitTask(services->repository.findById(QString::fromLatin1(id))).has_value()) << id;
    }
    // Listens from before the page is opened, since a binding loop is reported while the items are
    // being created and laid out.
    const HeardQmlWarnings heard(engine);
    QQuickItem *page = openTitle(QStringLiteral("204"));
    ASSERT_NE(page, nullptr);
    DesktopDetailViewState *state = wideStateOf(page);
    // Taken after the page was opened, so requests made for the title itself do not count towards
    // the three below.
    const std::size_t before = served("/site/v1/route/single").size();
    state->selectTab(3);
    renderFrame();
    QQuickItem *partial = find(page, QStringLiteral("userListCard0"));
    QQuickItem *full = find(page, QStringLiteral("userListCard1"));
    ASSERT_TRUE(partial && full);
    // Two posters come with the list and three may still be on their way, so this waits; the other
    // card has all of its own and is checked at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return postersShown(partial) == 5; }, 5000)) << postersShown(partial) << " of 5";
    EXPECT_EQ(postersShown(full), 6) << "a list with six posters of its own";
    // Five titles less the two posters supplied leave three lookups. If the titles were read
    // before, there are none.
    EXPECT_EQ(served("/site/v1/route/single").size(), before + (titlesRead ? 0 : 3)) << "ids 201, 205 and 206, each once";

    // Drawn again, the cards keep their posters and ask nothing.
    state->selectTab(0);
    state->selectTab(3);
    renderFrame();
    // Looked up again, as the tab switch may have replaced the card found before.
    partial = find(page, QStringLiteral("userListCard0"));
    ASSERT_NE(partial, nullptr);
    EXPECT_EQ(postersShown(partial), 5);
    EXPECT_EQ(served("/site/v1/route/single").size(), before + (titlesRead ? 0 : 3));
    // Read at the end, so it covers both times the cards were drawn. Other QML warnings are not
    // counted.
    const QStringList loops = heard.containing(QStringLiteral("Binding loop"));
    EXPECT_TRUE(loops.isEmpty()) << loops.join(u'\n').toStdString();
}

// Bool() runs the test twice, with false and with true, and the parameter picks the readable name.
INSTANTIATE_TEST_SUITE_P(Titles, UsersListPosters, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) { return info.param ? "ReadBefore" : "FetchedWhenTheTabShows"; });

} // namespace
} // namespace tessaro::testing

namespace tessaro::testing {
namespace {

TEST_F(DetailViewTest, TheTvPickerStaysUnderThePlayerAndTheStripsOpenTheirPages)
{
    ASSERT_NO_FATAL_FAILURE(loadFrame({880, 700}));
    QQuickItem *page = openTitle(QStringLiteral("201"));
    ASSERT_NE(page, nullptr);
    QQuickItem *layout = find(page, QStringLiteral("tvDetailLayout"));
    ASSERT_NE(layout, nullptr);
    // QML hands the state over as a plain QObject; the cast gives null if it is of another type.
    auto *top = qobject_cast<TvTopBlockState *>(layout->property("topState").value<QObject *>());
    ASSERT_NE(top, nullptr);
    Navigator *full = services->root().rootNavigator();
    // Puts a first page on the root navigator, so the depths below can be followed: 1 for this
    // one, 2 with the picker and 3 with the player.
    ASSERT_NE(full->push(QStringLiteral("placeholderTab"), {{QStringLiteral("title"), QStringLiteral("frame")}}), nullptr);

    top->openEpisodes();
    ASSERT_EQ(full->depth(), 2);
    EXPECT_EQ(full->currentPage()->objectName(), QStringLiteral("tvEpisodesPage"));
    top->playEpisode(2, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return full->depth() == 3; }));
    // The last request is the one just made; its query carries the title with the season and
    // episode passed to playEpisode.
    EXPECT_EQ(served("/site/v1/route/play").back()["raw_query"], "post_id=201&season=2&episode=3");
    // The state stays busy for as long as the player's page is up and becomes free after that page
    // is popped, hence the wait after the pop.
    EXPECT_TRUE(top->busy());
    full->pop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !top->busy(); }));
    EXPECT_EQ(full->currentPage()->objectName(), QStringLiteral("tvEpisodesPage")) << "back to the picker";
    // Leaves just the first page on the root navigator before the strips are tried.
    full->pop();

    top->openCast(QStringLiteral("Lena Ortiz"));
    Navigator *content = services->root().contentNavigator();
    // Unlike the picker, the cast page goes on the content navigator, above the title page.
    ASSERT_EQ(content->depth(), 2);
    EXPECT_EQ(content->currentPage()->property("title").toString(), QStringLiteral("Lena Ortiz"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !served("/site/v1/route/advancedsearch").empty(); }));
    // Only one word of the name is looked for, so it does not matter how the raw query writes the
    // space.
    EXPECT_NE(served("/site/v1/route/advancedsearch").back()["raw_query"].get<std::string>().find("Lena"), std::string::npos);

    // The task is awaited to its end, so the list page can be checked at once without another
    // wait.
    awaitTask(top->showUserList(QStringLiteral("501"), QStringLiteral("List")));
    EXPECT_EQ(full->currentPage()->objectName(), QStringLiteral("tvListItemsScreen")) << "on the root navigator";
}

} // namespace
} // namespace tessaro::testing
