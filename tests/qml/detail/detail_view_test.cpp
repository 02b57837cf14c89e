/*
 * Loads the title page and the episodes picker in a real window and checks their layout, focus,
 * navigation and playback against the fake service. The title page tests call loadFrame for the
 * window size and then openTitle, which returns once the load has ended, before they read the
 * page's screenState or wideState. Requests are read back from the fake's log through served, so a
 * test can prove that an action sent one request or none. The picker tests put TvEpisodesScreen
 * alone in a small scene, which records the numbers it hands out.
 */
#include "detail_view_fixture.h"

#include "desktop_detail_view_state.h"

#include "core/models/catalog/media_item.h"

#include <QQmlProperty>

namespace tessaro::testing {
namespace {

using fake::Json;

// A series with the given people values set (director, writer, country in that order) and a plot.
Json seriesWith(int people, bool plot = true)
{
    // One season with one episode is always there, so the page counts as a series with something
    // to list. The post_id stays 900 unless the caller overwrites it.
    Json title = {{"post_id", 900}, {"title", "Series"}, {"postType", "series"},
                  {"seasons", Json::array({Json{{"season", 1}, {"episodes", Json::array({Json{{"number", 1}}})}}})}};
    // The steps add up: 2 sets director and writer but no country, and 0 sets none of them. The
    // director is a single array entry that holds two names with a comma.
    if (people > 0)
        title["director"] = Json::array({"Ana, Bo"});
    if (people > 1)
        title["writer"] = Json::array({"Cy"});
    if (people > 2)
        title["countries"] = Json::array({"Iran"});
    // Without a plot the key is left out altogether, not sent as an empty text.
    if (plot)
        title["storyline_fa"] = "A plot";
    return title;
}

// A null item counts as not shown, so a row that was never created and a row that is hidden give
// the same answer. isVisible also takes the parents into account, so an item in a hidden parent is
// not shown either.
bool shown(QQuickItem *item)
{
    return item && item->isVisible();
}

// With a plot the band is 624 high for no or one people row, and the second and third row add 35
// each: 659, then 694. Dropping the plot takes 35 off again, which is why three people without a
// plot give 659.
TEST_F(DetailViewTest, TheHeaderBandFollowsThePeopleAndThePlotAroundW1050)
{
    // A width of exactly 1050 still gets the band that follows the content; the tall one is
    // checked at 1000 below.
    ASSERT_NO_FATAL_FAILURE(loadFrame({1050, 800}));
    struct Case {
        int people;
        bool plot;
        double height;
    };
    const Case cases[] = {{0, true, 624}, {1, true, 624}, {2, true, 659}, {3, true, 694}, {3, false, 659}};
    int id = 900;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.people);
        // The ids run from 901 to 905, one for each case, so each scripted answer matches its own
        // request and no case sees the title of an earlier one.
        const std::string key = std::to_string(++id);
        Json title = seriesWith(c.people, c.plot);
        title["post_id"] = id;
        serveTitle(key.c_str(), title);
        QQuickItem *page = openTitle(QString::fromStdString(key));
        ASSERT_NE(page, nullptr);
        QQuickItem *band = item(QStringLiteral("detailHeader"));
        ASSERT_NE(band, nullptr);
        QObject *state = page->property("screenState").value<QObject *>();
        // The one season from seriesWith proves that the scripted title arrived. Without this
        // check a failed load would show up only as a puzzling height.
        ASSERT_EQ(state->property("seasons").toList().size(), 1);
        EXPECT_DOUBLE_EQ(band->height(), c.height);
        EXPECT_NEAR(item(QStringLiteral("detailPoster"))->width(), 254.1, 0.01);
        // Each row needs its own value: with two people the director and writer rows show and the
        // country row does not.
        EXPECT_EQ(shown(find(page, QStringLiteral("detailDirectorRow"))), c.people > 0);
        EXPECT_EQ(shown(find(page, QStringLiteral("detailWriterRow"))), c.people > 1);
        EXPECT_EQ(shown(find(page, QStringLiteral("detailCountryRow"))), c.people > 2);
    }

    // Narrower than 1050: the tall band.
    window.resize(1000, 800);
    // The answer has to be scripted before openTitle, because the page sends its request while it
    // opens.
    serveTitle("950", seriesWith(3));
    openTitle(QStringLiteral("950"));
    EXPECT_DOUBLE_EQ(item(QStringLiteral("detailHeader"))->height(), 800);
}

// Opens the page with the id 0 and an item handed over by the caller, so the title on screen comes
// from that item and not from the service.
TEST_F(DetailViewTest, ALimitedPageShowsTheNoteAndNothingThatNeedsTheDetail)
{
    ASSERT_NO_FATAL_FAILURE(loadFrame({1200, 800}));
    MediaItem::Fields fields;
    fields.id = QStringLiteral("0");
    // As rich text this title would turn bold and try to fetch the image. The text format check
    // below makes sure that the tags stay plain characters.
    fields.title = QStringLiteral("<b>From the row</b><img src=\"http://127.0.0.1:9/x.png\">");
    QQuickItem *page = openTitle(QStringLiteral("0"), QVariant::fromValue(MediaItem(fields)));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(served("/site/v1/route/single").empty()) << "no request for the id 0";
    EXPECT_TRUE(shown(item(QStringLiteral("detailLimitedNote"))));
    // Looked up with find and passed to shown, so it makes no difference whether the layout hides
    // these parts or never creates them.
    for (const char *hidden : {"detailBookmark", "detailVoteRow", "detailActions", "detailTabBar"})
        EXPECT_FALSE(shown(find(page, QString::fromLatin1(hidden)))) << hidden;
    QQuickItem *title = item(QStringLiteral("detailTitle"));
    EXPECT_EQ(title->property("textFormat").toInt(), int(Qt::PlainText)) << "markup shows as it is";
}

// An empty id makes the load end in the error view, so the test needs no scripted failure.
TEST_F(DetailViewTest, AFailedLoadFocusesRetryAndSpaceLoadsAgain)
{
    ASSERT_NO_FATAL_FAILURE(loadFrame({1200, 800}));
    QQuickItem *page = openTitle(QString());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(item(QStringLiteral("detailErrorText"))->property("text").toString(),
              QStringLiteral("خطا در دریافت اطلاعات"));
    QQuickItem *retry = item(QStringLiteral("detailRetryButton"));
    // The key press below goes to whichever item has focus, so the test must wait until the button
    // has taken it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return retry->hasActiveFocus(); }));
    QObject *state = page->property("screenState").value<QObject *>();
    // The spy has to exist before the key press, or it could miss the first change. The string
    // form of the signal is needed because the state is known here only as a QObject.
    QSignalSpy loads(state, SIGNAL(changed()));
    QTest::keyClick(&window, Qt::Key_Space);
    // Waiting for two changes keeps the error text check from running on the first change after
    // the key press.
    ASSERT_TRUE(QTest::qWaitFor([&] { return loads.size() >= 2; }));
    EXPECT_EQ(state->property("errorText").toString(), QStringLiteral("خطا در دریافت اطلاعات"));

    // The failed view comes anew, its button as wide as its label; a click on it retries too.
    QQuickItem *again = nullptr;
    // The button is looked up again because the earlier pointer belongs to the view that was
    // replaced. The assignment inside the condition leaves the new button in `again` once it is
    // visible.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (again = find(page, QStringLiteral("detailRetryButton"))) && again->isVisible(); }));
    renderFrame();
    EXPECT_GT(again->width(), 80);
    // The spy still counts the changes of the first retry, so the click is measured from this
    // number and not from zero.
    const qsizetype before = loads.size();
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centreOf(again));
    ASSERT_TRUE(QTest::qWaitFor([&] { return loads.size() >= before + 2; }));
}

// Goes from 880 to 920 wide, which replaces the TV layout by the desktop view while the page
// itself stays.
TEST_F(DetailViewTest, CrossingTheBreakpointSwapsTheLayoutWithoutARequest)
{
    ASSERT_NO_FATAL_FAILURE(loadFrame({880, 700}));
    QQuickItem *page = openTitle(QStringLiteral("201"));
    ASSERT_NE(page, nullptr);
    EXPECT_NE(find(page, QStringLiteral("tvDetailLayout")), nullptr);
    DesktopDetailViewState *wideState = wideStateOf(page);
    ASSERT_NE(wideState, nullptr);
    // The tab is chosen while the narrow layout shows. The wide state belongs to the page and not
    // to a layout, so it can be set before the wide view exists.
    wideState->selectTab(2);
    // Counted after the first load and compared again after the resize, so a reload caused by the
    // new layout would raise the number.
    const std::size_t before = served("/site/v1/route/single").size();
    window.resize(920, 700);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(page, QStringLiteral("desktopDetailView")) != nullptr; }));
    EXPECT_EQ(served("/site/v1/route/single").size(), before);
    EXPECT_EQ(wideState->property("selectedTab").toInt(), 2) << "the wide page's state outlives the switch";
}

TEST_F(DetailViewTest, HeaderPillsOpenTheArchiveAndTheArtist)
{
    ASSERT_NO_FATAL_FAILURE(loadFrame({1300, 900}));
    QQuickItem *page = openTitle(QStringLiteral("201"));
    ASSERT_NE(page, nullptr);
    DesktopDetailViewState *wideState = wideStateOf(page);
    ASSERT_NE(wideState, nullptr);
    // The name is given with a space on both sides and reaches the archive title unchanged, hence
    // the two spaces after the colon in the expected text.
    wideState->openArchive(title_info::Kind::Country, QStringLiteral(" ایران "));
    Navigator *content = services->root().contentNavigator();
    ASSERT_EQ(content->depth(), 2);
    EXPECT_EQ(content->currentPage()->objectName(), QStringLiteral("desktopArchiveScreen"));
    EXPECT_EQ(content->currentPage()->property("title").toString(), QStringLiteral("آرشیو کشور:  ایران "));
    EXPECT_TRUE(content->currentPage()->property("showBack").toBool());
    content->pop();
    // The archive must be gone before the next page opens, so that the artist page lands directly
    // on the title page.
    ASSERT_TRUE(QTest::qWaitFor([&] { return content->depth() == 1; }));
    wideState->openActor(QStringLiteral("901"), QStringLiteral("Dariush Kaveh"));
    EXPECT_EQ(content->currentPage()->objectName(), QStringLiteral("desktopArtistDetailScreen"));
    EXPECT_EQ(content->currentPage()->property("termId").toString(), QStringLiteral("901"));
}

// Plays from the wide state, then tries to play again while the player is up, and last checks that
// closing the player ends the playing state.
TEST_F(DetailViewTest, TheLatestEpisodePlaysOnTheRootNavigatorAndHoldsTheLockWhileItShows)
{
    ASSERT_NO_FATAL_FAILURE(loadFrame({1300, 900}));
    QQuickItem *page = openTitle(QStringLiteral("201"));
    ASSERT_NE(page, nullptr);
    DesktopDetailViewState *wideState = wideStateOf(page);
    ASSERT_NE(wideState, nullptr);
    Navigator *full = services->root().rootNavigator();
    // The root holds the frame below the player, as in the application.
    ASSERT_NE(full->push(QStringLiteral("placeholderTab"), {{QStringLiteral("title"), QStringLiteral("frame")}}), nullptr);
    wideState->playLatestEpisode();
    // The frame is the first page, so a depth of 2 means that the player has been pushed on top of
    // it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return full->depth() == 2; }));
    const auto plays = served("/site/v1/route/play");
    ASSERT_EQ(plays.size(), 1u);
    // The sample title's latest episode is season 2, episode 6. The query is compared as raw text,
    // so the order of the parameters counts too.
    EXPECT_EQ(plays[0]["raw_query"], "post_id=201&season=2&episode=6");
    EXPECT_EQ(full->currentPage()->property("contentId").toString(), QStringLiteral("201"));
    EXPECT_TRUE(wideState->property("playing").toBool());

    // While the player shows, another press does nothing.
    wideState->playFilm();
    wideState->playTrailer();
    // One request in the log and a depth still at 2 show that neither call reached the service or
    // pushed a second player.
    EXPECT_EQ(served("/site/v1/route/play").size(), 1u);
    EXPECT_EQ(full->depth(), 2);

    full->pop();
    // The playing flag is waited for and not read straight after the pop, since it need not change
    // within that call.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wideState->property("playing").toBool(); }));
}

TEST_F(DetailViewTest, ThePickerDialogClosesBeforeTheChosenEpisodePlays)
{
    ASSERT_NO_FATAL_FAILURE(loadFrame({1300, 900}));
    QQuickItem *page = openTitle(QStringLiteral("201"));
    ASSERT_NE(page, nullptr);
    DesktopDetailViewState *wideState = wideStateOf(page);
    ASSERT_NE(wideState, nullptr);
    Navigator *full = services->root().rootNavigator();
    ASSERT_NE(full->push(QStringLiteral("placeholderTab"), {{QStringLiteral("title"), QStringLiteral("frame")}}), nullptr);
    wideState->showEpisodes();
    ASSERT_TRUE(QTest::qWaitFor([&] { return full->openDialogs().size() == 1; }));
    QQuickItem *picker = nullptr;
    // Searched from the window's content item because the dialog opens on the root navigator,
    // outside the title page.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (picker = find(window.contentItem(), QStringLiteral("embeddedEpisodes"))); }));
    EXPECT_NEAR(picker->width(), 1300, 0.5) << "full width";
    // 86 percent of the window height: 900 gives 774.
    EXPECT_NEAR(picker->height(), 900 * 0.86, 0.5);
    renderFrame();
    QQuickItem *card = nullptr;
    // Card names count from 0, so episodeCard2 is the third card and leads to episode 3 of season
    // 1 in the request below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (card = find(picker, QStringLiteral("episodeCard2"))); }));
    renderFrame();
    // The click needs the card's final position, which is why a frame is rendered before centreOf
    // is asked for it.
    QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf(card));
    ASSERT_TRUE(QTest::qWaitFor([&] { return full->depth() == 2; }));
    EXPECT_TRUE(full->openDialogs().isEmpty()) << "closed before playing";
    const auto plays = served("/site/v1/route/play");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0]["raw_query"], "post_id=201&season=1&episode=3");
    full->pop();
}

// The picker alone in a window: the TV form below 900 px unless embedded.
class EpisodesPickerTest : public DetailViewTest {
protected:
    // The embedded flag is pasted into the QML source as a literal, so it is set from the moment
    // the picker is created. The seasons follow from C++ once the scene exists, and the window is
    // resized before them.
    void loadPicker(QSize size, bool embedded)
    {
        ASSERT_NO_FATAL_FAILURE(load(QByteArrayLiteral(R"(
Item {
    id: scene
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
    property var picked: []
    property alias picker: picker
    TvEpisodesScreen {
        id: picker
        objectName: "picker"
        anchors.fill: parent
        focus: true
        title: "Series"
        embedded: )") + (embedded ? "true" : "false") + R"(
        onSelected: (season, episode) => scene.picked = [season, episode]
    }
}
)"));
        window.resize(size);
        QVariantList seasons;
        // The season numbers 3, 5, 5, 8 differ from their positions 0 to 3, so handing out a
        // position would be noticed. Number 5 comes twice, the second time without episodes, and
        // season 8 is empty.
        seasons << QVariant::fromValue(Season(3, {Episode(1, QStringLiteral("One")), Episode(2, {})}))
                << QVariant::fromValue(Season(5, {Episode(7, {})})) << QVariant::fromValue(Season(5, {}))
                << QVariant::fromValue(Season(8, {}));
        item(QStringLiteral("picker"))->setProperty("seasons", seasons);
        renderFrame();
    }

    [[nodiscard]] QObject *pickerState() const
    {
        // The picker is used without a null check, so call this only after loadPicker has
        // succeeded.
        return find(root.get(), QStringLiteral("picker"))->property("pickerState").value<QObject *>();
    }
    // Empty until an episode is chosen; after that it holds the season and episode numbers of the
    // latest choice only.
    [[nodiscard]] QVariantList picked() const { return root->property("picked").toList(); }
};

TEST_F(EpisodesPickerTest, TheTvFormStartsOnTheSelectedChipAndHandsNumbersNotPositions)
{
    ASSERT_NO_FATAL_FAILURE(loadPicker({800, 600}, false));
    ASSERT_NE(find(root.get(), QStringLiteral("episodesTvForm")), nullptr);
    QQuickItem *first = item(QStringLiteral("seasonChip0"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->hasActiveFocus(); }));

    // The second chip: season 5.
    ASSERT_TRUE(pickerState()->setProperty("selectedSeason", 5));
    renderFrame();
    QQuickItem *row = item(QStringLiteral("episodeRow0"));
    ASSERT_NE(row, nullptr);
    row->forceActiveFocus();
    QTest::keyClick(&window, Qt::Key_Return);
    // Positions would have given 1 and 0; the numbers are 5 and 7.
    EXPECT_EQ(picked(), (QVariantList{5, 7})) << "season and episode numbers";
    EXPECT_NE(find(root.get(), QStringLiteral("picker")), nullptr) << "it never closes itself";

    // A season with no episodes lays out an empty list.
    ASSERT_TRUE(pickerState()->setProperty("selectedSeason", 8));
    renderFrame();
    EXPECT_EQ(find(root.get(), QStringLiteral("episodeRow0")), nullptr);
}

// At 880 the embedded picker takes the wide form although the width alone would call for the TV
// form.
TEST_F(EpisodesPickerTest, EmbeddedIsWideAt880AndTheSeasonSurvivesAResize)
{
    ASSERT_NO_FATAL_FAILURE(loadPicker({880, 600}, true));
    ASSERT_NE(find(root.get(), QStringLiteral("episodesWideForm")), nullptr);
    // Two episodes in season 3 and one in the first season 5 make 3; all four entries count as
    // seasons, the empty ones and the repeated number included.
    EXPECT_EQ(item(QStringLiteral("episodesSummary"))->property("text").toString(),
              QStringLiteral("3 قسمت در 4 فصل. یک قسمت را برای پخش انتخاب کنید."));
    // The second card is the first season 5, so its only episode, number 7, becomes episodeCard0.
    QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf(item(QStringLiteral("seasonCard1"))));
    EXPECT_EQ(pickerState()->property("selectedSeason").toInt(), 5);
    QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf(item(QStringLiteral("episodeCard0"))));
    EXPECT_EQ(picked(), (QVariantList{5, 7}));

    // Not embedded: the width decides, and the choice stays across the switch.
    item(QStringLiteral("picker"))->setProperty("embedded", false);
    renderFrame();
    ASSERT_NE(find(root.get(), QStringLiteral("episodesTvForm")), nullptr);
    EXPECT_EQ(pickerState()->property("selectedSeason").toInt(), 5);
    // Still not embedded, so 1000 px alone now brings the wide form back, with season 5 kept
    // through both switches.
    window.resize(1000, 600);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(root.get(), QStringLiteral("episodesWideForm")) != nullptr; }));
    EXPECT_EQ(pickerState()->property("currentNumber").toInt(), 5);
}

} // namespace
} // namespace tessaro::testing
