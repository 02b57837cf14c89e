// The shell's page keys, selection lock and back handler, driven through its state on the real frame.
#include "shell_fixture.h"

#include "app/navigation/route_table.h"
#include "core/tv/content_focus_tracker.h"
#include "features/account/tv_account_screen_state.h"
#include "features/home/tv_home_screen_state.h"

#include <QJSValue>
#include <QPointer>

namespace tessaro::testing {
namespace {

// The placeholder tab's route stands in for any overlay page. Its page holds an item named
// "placeholderFocus", which the focus tests below use as the content tile.
const QString kOverlayRoute = QString::fromLatin1(routes::kPlaceholderTab);
const QVariantMap kOverlayArguments{{QStringLiteral("title"), QStringLiteral("overlay")}};

using Tab = TvMenuItemSpec::Tab;

// Builds a menu entry with only its tab set and the other members left empty, so these tests
// select by tab alone.
TvMenuItemSpec tab(Tab tab)
{
    return {tab, {}, {}};
}

// A field of a value that went through QML: a JavaScript object or a map.
QString fieldOf(const QVariant &value, const char *name)
{
    // A JavaScript object has to be read through property(), while a map takes a plain lookup. An
    // absent field reads as "undefined" from the object and as an empty string from the map.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().property(QString::fromLatin1(name)).toString();
    return value.toMap().value(QString::fromLatin1(name)).toString();
}

// Each test starts with the shell open on the home tab. Two measures are checked side by side:
// pageKeys() lists the tab's root page and the overlays, while contentDepth() counts everything on
// the content navigator, title pages from openDetail() included. The two differ as soon as a title
// page is open.
class ShellStateTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        openShell();
    }

    // Without a key the shell makes one up. The result is whatever page is on top after the push,
    // so callers check it before relying on it.
    QQuickItem *pushOverlay(const QVariant &key = {})
    {
        shell().pushContentPage(kOverlayRoute, kOverlayArguments, key);
        return currentContent();
    }
};

TEST_F(ShellStateTest, StartsOnTheHomeTabWithItsRootPageOnly)
{
    EXPECT_EQ(shell().currentTab(), Tab::Home);
    EXPECT_EQ(shell().pageKeys(), QStringList{QStringLiteral("tab-home")});
    EXPECT_EQ(shell().rootViewKey(), QStringLiteral("root-home"));
    ASSERT_NE(shell().rootView(), nullptr);
    EXPECT_EQ(shell().rootView()->objectName(), QStringLiteral("tvHomeScreen"));
    EXPECT_EQ(contentDepth(), 1);
    EXPECT_FALSE(shell().headerBackShown());
    EXPECT_FALSE(shell().menuOpen());
}

TEST_F(ShellStateTest, OverlayPagesAreKeyedByTheirKeyOrByCountAndTime)
{
    // The number in a generated key is the count of overlays already open: "see-all" is there
    // before the second push, giving 1, and the third push finds two, giving 2.
    pushOverlay(QStringLiteral("see-all"));
    pushOverlay();
    // An explicit null from the caller has to count as no key, just like the invalid default of
    // pushOverlay().
    pushOverlay(QVariant::fromValue(nullptr));
    const QStringList keys = shell().pageKeys();
    ASSERT_EQ(keys.size(), 4);
    EXPECT_EQ(keys[1], QStringLiteral("see-all"));
    // Two pushes in the same millisecond still differ: the count comes first.
    EXPECT_TRUE(keys[2].startsWith(QStringLiteral("overlay-1-"))) << keys[2].toStdString();
    EXPECT_TRUE(keys[3].startsWith(QStringLiteral("overlay-2-"))) << keys[3].toStdString();
    // With the time passed in, the whole key can be compared: count 0 and the time in
    // milliseconds, joined by hyphens.
    EXPECT_EQ(TvShellState::generatedOverlayKey(0, 1700000000123), QStringLiteral("overlay-0-1700000000123"));
    EXPECT_EQ(contentDepth(), 4);
}

TEST_F(ShellStateTest, ReselectingTheTabKeepsItsRootAndThePagelessRoutesRightAboveIt)
{
    // The guarded pointer turns null if the view is destroyed. A raw pointer could still compare
    // equal if a rebuilt view landed at the same address.
    QPointer<QQuickItem> rootView = shell().rootView();
    shell().openDetail(QVariantMap{{QStringLiteral("id"), QStringLiteral("101")}});
    pushOverlay();
    shell().openDetail(QVariantMap{{QStringLiteral("id"), QStringLiteral("102")}});
    pushOverlay();
    // The root, title 101, an overlay, title 102 and another overlay make five. After the
    // reselection only the root and title 101 are left, which gives the two expected below.
    ASSERT_EQ(contentDepth(), 5);

    shell().navigateHome();
    EXPECT_EQ(shell().rootView(), rootView.data());
    EXPECT_EQ(shell().pageKeys(), QStringList{QStringLiteral("tab-home")});
    // The title page opened while no overlay was shown stays; the one above an overlay went with it.
    EXPECT_EQ(contentDepth(), 2);
    ASSERT_NE(currentContent(), nullptr);
    EXPECT_EQ(currentContent()->property("titleId").toString(), QStringLiteral("101"));
}

TEST_F(ShellStateTest, AnotherTabReplacesTheRootAndEverythingAboveIt)
{
    QPointer<QQuickItem> home = shell().rootView();
    pushOverlay();
    shell().openDetail(QVariantMap{{QStringLiteral("id"), QStringLiteral("101")}});

    shell().navigateFromMenu(tab(Tab::Downloads));
    EXPECT_EQ(shell().pageKeys(), QStringList{QStringLiteral("tab-downloads")});
    EXPECT_EQ(shell().rootViewKey(), QStringLiteral("root-downloads"));
    EXPECT_EQ(contentDepth(), 1);
    ASSERT_NE(shell().rootView(), nullptr);
    EXPECT_EQ(shell().rootView()->objectName(), QStringLiteral("desktopDownloadsScreen"));
    // The old view may be destroyed later than the switch itself, so its end is waited for and not
    // checked at once.
    EXPECT_TRUE(waitUntil([&] { return home.isNull(); })) << "the home tab's view was kept";
}

TEST_F(ShellStateTest, TheHomeTabsCallbacksReachTheShell)
{
    QQuickItem *home = shell().rootView();
    ASSERT_NE(home, nullptr);
    // The calls go in at the page's own state object, so what is tested is the wiring from there
    // to the shell.
    auto *state = home->property("homeState").value<TvHomeScreenState *>();
    ASSERT_NE(state, nullptr);
    state->openArchive(0);
    ASSERT_EQ(shell().pageKeys().size(), 2);
    EXPECT_TRUE(shell().pageKeys().at(1).startsWith(QLatin1String("overlay-0-"))) << "an archive has no key of its own";
    EXPECT_EQ(currentContent()->objectName(), QStringLiteral("desktopArchiveScreen"));
    state->openMenu();
    EXPECT_TRUE(shell().menuOpen());
}

TEST_F(ShellStateTest, TheAccountTabFollowsTheShellsFlagsAndReportsBack)
{
    shell().navigateFromMenu(tab(Tab::Qr));
    // Ends the selection lock, because close() at the end of this test has to change the tab once
    // more.
    delay.elapse();
    QQuickItem *account = shell().rootView();
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->objectName(), QStringLiteral("tvAccountScreen"));
    EXPECT_TRUE(account->property("startInQr").toBool());
    auto *state = account->property("accountState").value<TvAccountScreenState *>();
    ASSERT_NE(state, nullptr);
    // Compared with the shell's own flags and not with fixed values, so the result does not depend
    // on whether the session check has already ended.
    EXPECT_EQ(state->loggedIn(), shell().loggedIn());
    EXPECT_EQ(state->checkingSession(), shell().checkingSession());

    // What the page's logins report, through the composition root.
    ASSERT_EQ(services->shell(), &shell());
    services->shell()->reportLoginChange(true);
    EXPECT_TRUE(shell().loggedIn());
    EXPECT_TRUE(state->loggedIn()) << "the shell hands its new flag back";
    services->shell()->reportLoginChange(false);
    EXPECT_FALSE(state->loggedIn());
    state->close();
    EXPECT_EQ(shell().currentTab(), Tab::Home);
}

TEST_F(ShellStateTest, AnOverlayThatPopsItselfLeavesThePageList)
{
    pushOverlay(QStringLiteral("first"));
    QQuickItem *second = pushOverlay(QStringLiteral("second"));
    ASSERT_NE(second, nullptr);
    // This pops the navigator directly and bypasses popContentPage(), so the shell has to notice
    // by itself that the page has gone and drop its key.
    services->contentNavigator()->pop();
    EXPECT_EQ(shell().pageKeys(), (QStringList{QStringLiteral("tab-home"), QStringLiteral("first")}));
    EXPECT_TRUE(shell().hasOverlays());
}

TEST_F(ShellStateTest, OpenDetailPushesTheTitlePageWithoutRecordingAPage)
{
    shell().openDetail(QVariantMap{{QStringLiteral("id"), QStringLiteral("205")}, {QStringLiteral("title"), QStringLiteral("x")}});
    ASSERT_NE(currentContent(), nullptr);
    EXPECT_EQ(currentContent()->objectName(), QStringLiteral("tvDetailScreen"));
    EXPECT_EQ(currentContent()->property("titleId").toString(), QStringLiteral("205"));
    // The map's id arrives as titleId and the map itself as item. The item may come back as a
    // JavaScript object or as a map, hence fieldOf().
    EXPECT_EQ(fieldOf(currentContent()->property("item"), "title"), QStringLiteral("x"));
    EXPECT_EQ(shell().pageKeys().size(), 1);
    EXPECT_FALSE(shell().hasOverlays());
}

// One step of a selection script.
enum class Step { SelectHome, SelectDownloads, SelectHistory, Elapse, Back, OpenMenu };

// The steps run in order from the freshly opened home tab; tab and menuOpen are what must hold
// after the last one.
struct LockCase {
    const char *name;
    std::vector<Step> steps;
    Tab tab;
    bool menuOpen;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in place of
    // its raw bytes.
    friend void PrintTo(const LockCase &c, std::ostream *out) { *out << c.name; }
};

class ShellLockTest : public ShellStateTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(ShellLockTest, SelectionsWithinTheLockAreDropped)
{
    for (Step step : GetParam().steps) {
        switch (step) {
        case Step::SelectHome: shell().navigateHome(); break;
        case Step::SelectDownloads: shell().navigateFromMenu(tab(Tab::Downloads)); break;
        case Step::SelectHistory: shell().navigateFromMenu(tab(Tab::History)); break;
        // The lock ends only where a script says so, which keeps the cases independent of how fast
        // they run.
        case Step::Elapse: delay.elapse(); break;
        case Step::Back: shell().onWillPop(); break;
        case Step::OpenMenu: shell().openMenuFromContent(); break;
        }
    }
    EXPECT_EQ(shell().currentTab(), GetParam().tab);
    EXPECT_EQ(shell().menuOpen(), GetParam().menuOpen);
    // A delay still waiting at the end must be the lock's 180 ms. An empty list passes too, as
    // when the lock has ended and nothing was selected since.
    for (int ms : delay.pending())
        EXPECT_EQ(ms, 180);
}

// In the first case Downloads is taken and starts the lock; History comes before any Elapse and is
// dropped, so Downloads remains. With an Elapse between them, as in the second case, History wins.
// The names become parts of test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShellLockTest,
    ::testing::Values(
        LockCase{"SecondSelectionWithinTheLock", {Step::SelectDownloads, Step::SelectHistory}, Tab::Downloads, false},
        LockCase{"SelectionAfterTheLockEnds", {Step::SelectDownloads, Step::Elapse, Step::SelectHistory}, Tab::History, false},
        LockCase{"ReselectionLocksToo", {Step::SelectHome, Step::SelectDownloads}, Tab::Home, false},
        LockCase{"BackWithinTheLockDoesNothing", {Step::SelectDownloads, Step::Back}, Tab::Downloads, false},
        LockCase{"BackAfterTheLockGoesHome", {Step::SelectDownloads, Step::Elapse, Step::Back}, Tab::Home, false},
        LockCase{"MenuRequestWithinTheLockIsIgnored", {Step::SelectHistory, Step::OpenMenu}, Tab::History, false},
        LockCase{"MenuRequestAfterTheLockOpensIt", {Step::SelectHistory, Step::Elapse, Step::OpenMenu}, Tab::History, true},
        LockCase{"ASelectionClosesTheMenu", {Step::OpenMenu, Step::SelectHistory}, Tab::History, false},
        LockCase{"BackClosesTheMenuOnly", {Step::SelectDownloads, Step::Elapse, Step::OpenMenu, Step::Back}, Tab::Downloads, false}),
    [](const ::testing::TestParamInfo<LockCase> &info) { return std::string(info.param.name); });

TEST_F(ShellStateTest, BackPopsTheContentNavigatorBeforeAnythingElse)
{
    shell().navigateFromMenu(tab(Tab::Downloads));
    // The third back below changes the tab, which it could not do within the lock.
    delay.elapse();
    pushOverlay(QStringLiteral("one"));
    shell().openDetail(QVariantMap{{QStringLiteral("id"), QStringLiteral("101")}});

    EXPECT_FALSE(shell().onWillPop());
    // Three pages were on the navigator: root, overlay and title page. Back takes the title page,
    // so the depth falls to two, while the page list keeps its two keys because the title page
    // never had one.
    EXPECT_EQ(contentDepth(), 2);
    EXPECT_EQ(shell().pageKeys().size(), 2);
    EXPECT_FALSE(shell().onWillPop());
    // The overlay page popped by back leaves the page list like one that popped itself.
    EXPECT_EQ(contentDepth(), 1);
    EXPECT_FALSE(shell().hasOverlays());
    EXPECT_EQ(shell().currentTab(), Tab::Downloads);
    // With nothing left above the root, back leaves the tab for home. It would take one more to
    // reach the exit question, so no dialog may be open yet.
    EXPECT_FALSE(shell().onWillPop());
    EXPECT_EQ(shell().currentTab(), Tab::Home);
    EXPECT_TRUE(dialogs().isEmpty());
}

TEST_F(ShellStateTest, BackOnTheHomeTabWithNothingAboveAsksToExit)
{
    EXPECT_FALSE(shell().onWillPop());
    const QList<QObject *> shown = dialogs();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]->objectName(), QStringLiteral("exitDialog"));
    EXPECT_EQ(shell().currentTab(), Tab::Home);
}

TEST_F(ShellStateTest, ClosingTheMenuGivesTheFocusBackToTheContentTileItCameFrom)
{
    pushOverlay();
    renderFrame();
    QQuickItem *tile = find(QStringLiteral("placeholderFocus"));
    ASSERT_NE(tile, nullptr);
    // The tracker is told by hand which tile had the focus last; that is the tile the closing menu
    // must return to.
    services->focusTracker()->track(tile);

    shell().openMenuFromContent();
    renderFrame();
    QQuickItem *menu = shell().menuScope();
    // isAncestorOf() is false for the item itself, so the scope holding the focus on its own is a
    // separate case.
    EXPECT_TRUE(focused() == menu || menu->isAncestorOf(focused()));

    shell().onWillPop();
    EXPECT_FALSE(shell().menuOpen());
    renderFrame();
    EXPECT_EQ(focused(), tile);
    EXPECT_TRUE(shell().hasOverlays()) << "back closed the menu and also popped the page";
}

TEST_F(ShellStateTest, PopContentPageGivesTheFocusBackToTheLastContentTile)
{
    QQuickItem *below = pushOverlay(QStringLiteral("below"));
    renderFrame();
    // The search starts from this page because every overlay made here has an item of that name.
    QQuickItem *tile = below ? below->findChild<QQuickItem *>(QStringLiteral("placeholderFocus")) : nullptr;
    ASSERT_NE(tile, nullptr);
    services->focusTracker()->track(tile);
    QQuickItem *overlay = pushOverlay();
    renderFrame();
    // Unless the upper page has really taken the focus, the last check would pass without anything
    // being given back.
    ASSERT_TRUE(overlay->isAncestorOf(focused()));

    shell().popContentPage();
    EXPECT_EQ(shell().pageKeys(), (QStringList{QStringLiteral("tab-home"), QStringLiteral("below")}));
    renderFrame();
    EXPECT_EQ(focused(), tile);
}

TEST_F(ShellStateTest, TheHeaderBackFollowsTheContentNavigatorAndTheTab)
{
    EXPECT_FALSE(shell().headerBackShown());
    shell().openDetail(QVariantMap{{QStringLiteral("id"), QStringLiteral("101")}});
    renderFrame();
    EXPECT_TRUE(shell().contentCanPop());
    EXPECT_TRUE(shell().headerBackShown());
    shell().headerBack();
    renderFrame();
    EXPECT_FALSE(shell().contentCanPop());
    EXPECT_FALSE(shell().headerBackShown());

    // With no page above the root, the button depends on the tab alone: hidden on Artists, shown
    // on Downloads.
    shell().navigateFromMenu(tab(Tab::Artists));
    delay.elapse();
    EXPECT_FALSE(shell().headerBackShown());
    shell().navigateFromMenu(tab(Tab::Downloads));
    EXPECT_TRUE(shell().headerBackShown());
    // Pressed twice within the lock: the second press does nothing.
    shell().headerBack();
    // Selecting Downloads started the lock, and no Elapse has come since, so the tab must hold
    // until the next line.
    EXPECT_EQ(shell().currentTab(), Tab::Downloads);
    delay.elapse();
    shell().headerBack();
    EXPECT_EQ(shell().currentTab(), Tab::Home);
}

TEST_F(ShellStateTest, ThePurchaseButtonOnThePurchaseTabKeepsTheTabAndDropsItsOverlays)
{
    shell().openPurchase();
    // Without this the second openPurchase() would fall within the lock of the first and could not
    // drop the overlay.
    delay.elapse();
    QPointer<QQuickItem> rootView = shell().rootView();
    pushOverlay();
    shell().openPurchase();
    EXPECT_EQ(shell().currentTab(), Tab::Purchase);
    EXPECT_EQ(shell().rootView(), rootView.data());
    EXPECT_FALSE(shell().hasOverlays());
}

} // namespace
} // namespace tessaro::testing
