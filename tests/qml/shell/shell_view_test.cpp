// The frame as a user meets it: keyboard, pointer, dialogs, and the work after the first frame.
#include "shell_fixture.h"

#include "core/api/auth_storage.h"

#include <QSignalSpy>
#include <QWheelEvent>
#include <QTest>

namespace tessaro::testing {
namespace {

using Tab = TvMenuItemSpec::Tab;

// Drives the open shell through key, mouse and wheel events on the window, then reads the outcome
// from the shell, the open dialogs and items found by object name. Some tests first call the shell
// directly to reach a starting point; where a tab change is to follow another, delay.elapse() has
// to come between them to end the selection lock.
class ShellViewTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        openShell();
        // The home tab takes the focus once its page request has ended (with its retry button here,
        // the fake service having no home page); a test starts after that, so it does not lose the focus
        // it moved.
        waitUntil([&] { return focused() && navigator()->isAncestorOf(focused()); });
        renderFrame();
    }

    // Gives an empty name when nothing has the focus, so a comparison fails with a message instead
    // of reading through a null pointer.
    [[nodiscard]] QString focusedName() const { return focused() ? focused()->objectName() : QString(); }
    // Scene coordinates let items under different parents be compared. A name that is not found
    // gives -1.
    [[nodiscard]] double sceneX(const char *name) const
    {
        QQuickItem *item = find(QString::fromLatin1(name));
        return item ? item->mapToScene(QPointF(0, 0)).x() : -1;
    }
    // Escape on the home tab with nothing above it opens the question. The frames let by at the
    // end are for the dialog's focus: the callers expect it on "exitYes" afterwards.
    void openExitQuestion()
    {
        press(Qt::Key_Escape);
        ASSERT_EQ(dialogs().size(), 1);
        renderFrame();
        renderFrame();
    }
};

TEST_F(ShellViewTest, TheRailSelectsATabByKeyboardAndHandsTheFocusToIt)
{
    shell().openMenuFromContent();
    renderFrame();
    EXPECT_EQ(focusedName(), QStringLiteral("railButton-home"));
    // One entry lies between home and artists, so two presses are needed. A new entry in between
    // changes this count.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(focusedName(), QStringLiteral("railButton-artists"));
    press(Qt::Key_Return);
    EXPECT_EQ(shell().currentTab(), Tab::Artists);
    EXPECT_FALSE(shell().menuOpen());
    ASSERT_NE(focused(), nullptr);
    // The focus may rest on the navigator itself or on something inside it, and isAncestorOf()
    // covers only the second.
    EXPECT_TRUE(navigator()->isAncestorOf(focused()) || focused() == navigator()) << focusedName().toStdString();
}

TEST_F(ShellViewTest, TheDownloadsTabHoldsTheFocusAfterItsFirstFrame)
{
    shell().openMenuFromContent();
    renderFrame();
    // Downloads is five entries below home; the count follows the rail's order.
    for (int step = 0; step < 5; ++step)
        press(Qt::Key_Down);
    EXPECT_EQ(focusedName(), QStringLiteral("railButton-downloads"));
    // Space has to choose an entry just as Return does in the test above.
    press(Qt::Key_Space);
    EXPECT_EQ(shell().currentTab(), Tab::Downloads);
    renderFrame();
    renderFrame();
    // Walks up the visual parents from the focused item, so any depth inside the page counts. With
    // no focus at all the loop does not run and the answer is false.
    const auto insidePage = [&] {
        for (QQuickItem *item = focused(); item; item = item->parentItem()) {
            if (item->objectName() == QLatin1String("desktopDownloadsScreen"))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(insidePage()) << focusedName().toStdString();
    // Arrow keys stay inside the page.
    press(Qt::Key_Right);
    EXPECT_TRUE(insidePage()) << focusedName().toStdString();
}

TEST_F(ShellViewTest, BackOnTheHomeTabAsksToExitAndBackClosesTheQuestion)
{
    openExitQuestion();
    EXPECT_EQ(dialogs().first()->objectName(), QStringLiteral("exitDialog"));
    EXPECT_EQ(focusedName(), QStringLiteral("exitYes"));
    press(Qt::Key_Escape);
    EXPECT_TRUE(dialogs().isEmpty());

    // Alt+Left is the same request; "خیر" sits left of "بله" and closes the question.
    press(Qt::Key_Left, Qt::AltModifier);
    ASSERT_EQ(dialogs().size(), 1);
    renderFrame();
    renderFrame();
    EXPECT_LT(sceneX("exitNo"), sceneX("exitYes"));
    press(Qt::Key_Left);
    EXPECT_EQ(focusedName(), QStringLiteral("exitNo"));
    press(Qt::Key_Return);
    EXPECT_TRUE(dialogs().isEmpty());
    EXPECT_EQ(shell().currentTab(), Tab::Home);
}

TEST_F(ShellViewTest, AViewBehindADialogCannotTakeItsKeys)
{
    openExitQuestion();
    // As a tile's autofocus after its first frame would.
    navigator()->forceActiveFocus();
    // The focus may return to the dialog only after further events, so it is awaited. The Escape
    // that follows then shows that the dialog gets the keys as well as the focus.
    EXPECT_TRUE(waitUntil([&] { return focusedName() == QLatin1String("exitYes"); })) << focusedName().toStdString();
    press(Qt::Key_Escape);
    EXPECT_TRUE(dialogs().isEmpty());
}

TEST_F(ShellViewTest, YesEndsTheApplication)
{
    // Watches the engine's quit signal, which must be connected before the key press that sets it
    // off.
    QSignalSpy quit(&engine, &QQmlEngine::quit);
    openExitQuestion();
    // The question opens with the focus on "exitYes", so Return alone answers it.
    press(Qt::Key_Return);
    EXPECT_EQ(quit.count(), 1);
}

TEST_F(ShellViewTest, TheBarrierDoesNotDismissTheExitQuestion)
{
    openExitQuestion();
    // The point is near the lower left corner, beside the dialog. The same click does close the
    // search dialog in a later test, so it is the exit question that must refuse it.
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(20, 880));
    EXPECT_EQ(dialogs().size(), 1);
}

TEST_F(ShellViewTest, TheHeaderIsLaidOutRightToLeftWithTheBackButtonOutermost)
{
    QQuickItem *back = find(QStringLiteral("headerBack"));
    ASSERT_NE(back, nullptr);
    // On the home tab the button exists but is hidden, which is why it can be looked up once here
    // and checked again after the tab changes.
    EXPECT_FALSE(back->isVisible());
    // Read from right to left, the larger x comes first: logo, categories, search, purchase. The
    // back button, once shown, lies further left than all of them.
    EXPECT_GT(sceneX("headerLogo"), sceneX("headerCategories"));
    EXPECT_GT(sceneX("headerCategories"), sceneX("headerSearch"));
    EXPECT_GT(sceneX("headerSearch"), sceneX("headerPurchase"));

    shell().navigateFromMenu({Tab::Downloads, {}, {}});
    delay.elapse();
    renderFrame();
    EXPECT_TRUE(back->isVisible());
    EXPECT_LT(sceneX("headerBack"), sceneX("headerPurchase"));
    click(back);
    EXPECT_EQ(shell().currentTab(), Tab::Home);
    EXPECT_FALSE(back->isVisible());
}

TEST_F(ShellViewTest, TheMouseBackButtonIsABackRequest)
{
    shell().navigateFromMenu({Tab::Downloads, {}, {}});
    delay.elapse();
    // The button is pressed over the page and not on a header control, so it must work as a back
    // request wherever the pointer is on the content.
    click(navigator(), Qt::BackButton);
    EXPECT_EQ(shell().currentTab(), Tab::Home);
}

TEST_F(ShellViewTest, TheSearchButtonOpensADialogThatTheBarrierCloses)
{
    click(find(QStringLiteral("headerSearch")));
    ASSERT_EQ(dialogs().size(), 1);
    EXPECT_EQ(dialogs().first()->objectName(), QStringLiteral("desktopSearchDialog"));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(20, 880));
    EXPECT_TRUE(dialogs().isEmpty());
}

TEST_F(ShellViewTest, TheRailWidensUnderThePointerAndTheContentNarrows)
{
    QQuickItem *rail = find(QStringLiteral("desktopRail"));
    ASSERT_NE(rail, nullptr);
    EXPECT_EQ(rail->width(), 72);
    // The rail is at the right edge.
    EXPECT_EQ(rail->mapToScene(QPointF(rail->width(), 0)).x(), 1440);
    // x = 36 is the middle of the narrow rail, which is 72 wide.
    QTest::mouseMove(&window, rail->mapToScene(QPointF(36, 300)).toPoint());
    // The width changes gradually, so the final value is waited for.
    EXPECT_TRUE(waitUntil([&] { return rail->width() == 260; }));
    // The content gives up the room the rail takes and is not covered by it: 1440 - 260 leaves
    // 1180.
    EXPECT_EQ(navigator()->width(), 1440 - 260);
    EXPECT_TRUE(find(QStringLiteral("railTopAccount"))->isVisible());
    QTest::mouseMove(&window, QPoint(400, 400));
    EXPECT_TRUE(waitUntil([&] { return rail->width() == 72; }));
    EXPECT_FALSE(find(QStringLiteral("railTopAccount"))->isVisible());
}

// In the smallest window the widened rail is taller than its room: it scrolls under the wheel to every
// entry and to the version line, and a click lands on the entry under it, also while the rail widens.
TEST_F(ShellViewTest, TheWidenedRailOfTheSmallestWindowScrollsToEveryEntry)
{
    window.resize(1000, 650);
    renderFrame();
    QQuickItem *rail = find(QStringLiteral("desktopRail"));
    QQuickItem *scroller = find(QStringLiteral("railScroller"));
    ASSERT_NE(rail, nullptr);
    ASSERT_NE(scroller, nullptr);
    const auto sceneRect = [](const QQuickItem *at) { return at->mapRectToScene(QRectF(0, 0, at->width(), at->height())); };
    // The entry's whole rectangle must lie within the rail's, so one cut off at the top or bottom
    // edge counts as not shown.
    const auto shownWhole = [&](const QQuickItem *entry) { return sceneRect(rail).contains(sceneRect(entry)); };
    // A wheel's events carry their time, a made one 0: the Flickable then reads its own clock, restarted by
    // every click, and drops a turn that lands in the millisecond of the one before. One turn a notch apart.
    ulong wheelTime = 1000;
    // One step is a notch of 120; a negative count moves on down the column, a positive one back
    // up. The wait lets the scrolling come to rest, so that positions read afterwards are final. A
    // failed ASSERT leaves only the lambda, so the calls are wrapped in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    const auto turnWheel = [&](int steps) {
        const QPointF at = rail->mapToScene(QPointF(rail->width() / 2, rail->height() / 2));
        QWheelEvent wheel(at, window.mapToGlobal(at), {}, {0, 120 * steps}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        wheel.setTimestamp(wheelTime += 100);
        QCoreApplication::sendEvent(&window, &wheel);
        ASSERT_TRUE(waitUntil([&] { return !scroller->property("moving").toBool(); }));
    };
    const auto clickOn = [&](const char *name) {
        QQuickItem *entry = find(QString::fromLatin1(name));
        ASSERT_NE(entry, nullptr) << name;
        // The wheel over the rail, until the entry shows whole or the rail scrolls no further.
        for (int turn = 0; turn < 20 && !shownWhole(entry); ++turn)
            ASSERT_NO_FATAL_FAILURE(turnWheel(-1));
        ASSERT_TRUE(shownWhole(entry)) << name << " is out of reach";
        click(entry);
        // Ends the lock this selection started, or the next entry clicked would be ignored.
        delay.elapse();
    };

    QTest::mouseMove(&window, rail->mapToScene(QPointF(36, 200)).toPoint());
    ASSERT_TRUE(waitUntil([&] { return rail->property("expanded").toBool(); }));
    // A precondition: "expanded" is already true while the width is still below 260, so the first
    // click falls in the middle of the widening.
    ASSERT_LT(rail->width(), 260) << "the rail widened before the first click";
    ASSERT_NO_FATAL_FAILURE(clickOn("railButton-artists"));
    EXPECT_EQ(shell().currentTab(), Tab::Artists);
    // The column has to be taller than its view, or the clicks below would succeed without any
    // scrolling.
    EXPECT_GT(scroller->property("contentHeight").toDouble(), scroller->height()) << "the widened rail fits: no fault to show";

    // clickOn() turns the wheel only downwards and cannot bring back an entry that has left at the
    // top, so the order of this table matters.
    const struct {
        const char *entry;
        Tab tab;
    } entries[] = {
        {"railTopAccount", Tab::Account}, {"railButton-home", Tab::Home},           {"railButton-favorites", Tab::Favorites},
        {"railButton-downloads", Tab::Downloads}, {"railBottomAccount", Tab::Account}, {"railExtraAction", Tab::Qr},
    };
    for (const auto &e : entries) {
        ASSERT_NO_FATAL_FAILURE(clickOn(e.entry));
        EXPECT_EQ(shell().currentTab(), e.tab) << e.entry;
        // The pointer stays on the rail, so choosing an entry must not narrow it.
        EXPECT_TRUE(rail->property("expanded").toBool());
    }
    EXPECT_TRUE(shownWhole(find(QStringLiteral("railVersion")))) << "the version line is cut";

    // By keys from the top, the pointer resting on the rail: the entry the focus reaches scrolls into view.
    ASSERT_NO_FATAL_FAILURE(clickOn("railButton-home"));
    // Goes back up until the column is at its top, with a limit of 20 turns so that a stuck rail
    // fails the test and does not hang it.
    for (int turn = 0; turn < 20 && scroller->property("contentY").toDouble() > 0; ++turn)
        ASSERT_NO_FATAL_FAILURE(turnWheel(1));
    QTest::mouseMove(&window, find(QStringLiteral("railTopAccount"))->mapToScene(QPointF(100, 40)).toPoint());
    shell().openMenuFromContent();
    renderFrame();
    QQuickItem *last = find(QStringLiteral("railExtraAction"));
    // The last entry must start out of view, or its being whole at the end would not show that the
    // keys scrolled to it.
    ASSERT_FALSE(shownWhole(last));
    // The limit of 12 presses ends the loop if the focus never arrives; the assertion after it
    // then reports that.
    for (int step = 0; step < 12 && focused() != last; ++step)
        press(Qt::Key_Down);
    ASSERT_EQ(focused(), last);
    EXPECT_TRUE(shownWhole(last));

    // Narrowed again, the column fits and rests at its top.
    QTest::mouseMove(&window, QPoint(400, 400));
    ASSERT_TRUE(waitUntil([&] { return rail->width() == 72; }));
    EXPECT_EQ(scroller->property("contentY").toDouble(), 0);
    EXPECT_TRUE(sceneRect(rail).contains(sceneRect(find(QStringLiteral("railExtraAction")))));
}

// The first two flags set up the credential store, whether it holds a login and whether reading it
// fails; loggedIn is what the shell must report once its check has ended.
struct SessionCase {
    const char *name;
    bool stored;
    bool storeFails;
    bool loggedIn;
    friend void PrintTo(const SessionCase &c, std::ostream *out) { *out << c.name; }
};

class ShellSessionTest : public ShellFixture, public ::testing::WithParamInterface<SessionCase> {};

TEST_P(ShellSessionTest, TheSessionRestoreSetsTheLoggedInFlagAndAlwaysEndsTheCheck)
{
    // Entries in the fake store are named by account and key with a slash between them. They and
    // the failure must be set before openShell(), since the session is restored from them.
    const QString account = QString::fromLatin1(AuthStorage::kAccountName) + u'/';
    if (GetParam().stored) {
        store().entries.insert(account + QLatin1String(AuthStorage::kUsernameKey), QStringLiteral("sara"));
        store().entries.insert(account + QLatin1String(AuthStorage::kAppPasswordKey), QStringLiteral("secret"));
    }
    if (GetParam().storeFails)
        store().failure = QStringLiteral("the keyring is locked");
    openShell();
    ASSERT_TRUE(waitUntil([&] { return !shell().checkingSession(); }));
    EXPECT_EQ(shell().loggedIn(), GetParam().loggedIn);
    renderFrame();
    QQuickItem *extra = find(QStringLiteral("railExtraAction"));
    ASSERT_NE(extra, nullptr);
    // The rail's extra entry follows the flag: playback settings when logged in, easy login when
    // not.
    EXPECT_EQ(extra->property("label").toString(),
              GetParam().loggedIn ? QStringLiteral("تنظیمات پخش") : QStringLiteral("ورود آسان"));
}

// The last two cases hold the same stored login. If only the account request fails, the user stays
// logged in; if the store itself cannot be read, there is nothing to restore and the user is
// logged out.
INSTANTIATE_TEST_SUITE_P(Cases, ShellSessionTest,
                         ::testing::Values(SessionCase{"NoSession", false, false, false},
                                           // The account read fails (404 here): logged in, as far as is known.
                                           SessionCase{"StoredSessionOffline", true, false, true},
                                           SessionCase{"StoreFails", true, true, false}),
                         [](const ::testing::TestParamInfo<SessionCase> &info) { return std::string(info.param.name); });

class ShellUpdateCheckTest : public ShellFixture {
protected:
    // The reply must be in place before the shell opens, because opening it leads to the update
    // check. Returns null when no dialog appears in time, so callers assert on the result first.
    QObject *offer(const char *reply)
    {
        respond("/site/v1/route/appUpdate", reply);
        openShell();
        if (!waitUntil([&] { return !dialogs().isEmpty(); }))
            return nullptr;
        renderFrame();
        renderFrame();
        return dialogs().first();
    }
};

TEST_F(ShellUpdateCheckTest, AnOptionalOfferShowsItsTextsAndBackClosesIt)
{
    QObject *dialog = offer(R"({"update_available": true, "download_url": "https://example.org/tessaro.dmg",
                                "version_name": "2.3.0", "file_size_mb": 84.6})");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->objectName(), QStringLiteral("updateDialog"));
    // The size is rounded to whole megabytes: 84.6 in the reply becomes 85 in the text.
    EXPECT_EQ(find(QStringLiteral("updateBody"))->property("text").toString(),
              QStringLiteral("نسخه جدید 2.3.0 آماده نصب است (85 مگابایت)"));
    EXPECT_TRUE(find(QStringLiteral("updateLater"))->isVisible());
    EXPECT_EQ(focused(), find(QStringLiteral("updateDownload")));
    press(Qt::Key_Escape);
    EXPECT_TRUE(dialogs().isEmpty());
}

TEST_F(ShellUpdateCheckTest, AMandatoryOfferStaysThroughBackAndBarrierClicks)
{
    QObject *dialog = offer(R"({"update_available": true, "download_url": "https://example.org/tessaro.dmg",
                                "version_name": "3.0", "mandatory": true})");
    ASSERT_NE(dialog, nullptr);
    // A mandatory offer has no "later" button, and the two attempts below must not close it
    // either.
    EXPECT_FALSE(find(QStringLiteral("updateLater"))->isVisible());
    press(Qt::Key_Escape);
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(20, 880));
    EXPECT_EQ(dialogs().size(), 1);
    // Back reached the dialog, not the shell: no exit question on top of it.
    EXPECT_EQ(dialogs().first(), dialog);
}

} // namespace
} // namespace tessaro::testing
