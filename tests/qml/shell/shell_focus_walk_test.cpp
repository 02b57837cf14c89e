// The shell by keyboard alone: whatever closes one of its dialogs, the focus is back where it was and the
// arrows move it on; the keys belong to the page on top, and the rail's key toward the content enters it.
#include "shell_fixture.h"

#include "core/tv/tv_focusable_state.h"
#include "features/charts/desktop_top_chart_screen_state.h"

#include <QFile>
#include <QTest>

namespace tessaro::testing {
namespace {

class ShellFocusWalkTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // The sample catalogue's home page, charts, filter options and first archive page.
        const struct {
            const char *route;
            const char *file;
        } replies[] = {{"homePage", "home.json"},          {"boxoffice", "boxoffice.json"},
                       {"top250movies", "top250movies.json"}, {"top250series", "top250series.json"},
                       {"taxTv", "tax_tv.json"},             {"advancedsearch", "advanced_search.json"}};
        for (const auto &reply : replies) {
            QFile file(qEnvironmentVariable("TESSARO_SOURCE_DIR") + QStringLiteral("/tests/fixtures/service/sample/")
                       + QLatin1String(reply.file));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << reply.file;
            respond((std::string("/site/v1/route/") + reply.route).c_str(), file.readAll().constData());
        }
        openShell();
        // The home tab's first card takes the focus after its first frame.
        ASSERT_TRUE(waitUntil([&] { return focused() && navigator()->isAncestorOf(focused()); }));
        renderFrame();
    }

    // Some arrow moves the focus to another visible item of the content; Left last, as at the start
    // of a row it hands the focus to the menu.
    void arrowsMoveOn()
    {
        QQuickItem *before = focused();
        for (const Qt::Key arrow : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left}) {
            press(arrow);
            if (focused() && focused() != before && focused()->isVisible() && navigator()->isAncestorOf(focused()))
                return;
        }
        ADD_FAILURE() << "no arrow moves the focus from " << name(before);
    }

    static std::string name(QQuickItem *item) { return item ? item->objectName().toStdString() : "nothing"; }

    [[nodiscard]] bool focusedStartsWith(const char *prefix) const
    {
        return focused() && focused()->objectName().startsWith(QLatin1String(prefix));
    }
    [[nodiscard]] bool focusIn(const QQuickItem *page) const
    {
        return page && focused() && (focused() == page || page->isAncestorOf(focused()));
    }

    // Presses the key until the focused item's name starts with the prefix, at most `limit` times.
    bool pressUntil(Qt::Key key, const char *prefix, int limit = 8)
    {
        for (int step = 0; step < limit && !focusedStartsWith(prefix); ++step)
            press(key);
        return focusedStartsWith(prefix);
    }

    // The categories dialog, open, with its options shown and its first tab focused.
    void openCategories()
    {
        shell().openCategories();
        ASSERT_TRUE(waitUntil([&] { return dialogs().size() == 1 && dialogs().first()->property("opened").toBool(); }));
        ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("categoryOption0")) != nullptr; }));
        renderFrame();
        ASSERT_EQ(name(focused()), "categoriesTab0");
    }

    // Walks by keys from the dialog's first tab to the footer button or option, and presses Enter.
    void chooseByKeys(const QString &target)
    {
        press(Qt::Key_Left);
        if (target.startsWith(QLatin1String("categoriesFooter-"))) {
            ASSERT_TRUE(pressUntil(Qt::Key_Down, "categoriesFooter-")) << name(focused());
        }
        const QByteArray wanted = target.toLatin1();
        if (!pressUntil(Qt::Key_Left, wanted.constData(), 4)) {
            ASSERT_TRUE(pressUntil(Qt::Key_Right, wanted.constData())) << name(focused());
        }
        press(Qt::Key_Return);
    }

    // Waits until the dialog has gone and a page of that name is on top of the content, drawn.
    QQuickItem *pageOnTop(const char *pageName)
    {
        waitForNoDialog();
        const bool shown = waitUntil([&] {
            return currentContent() && currentContent()->objectName() == QLatin1String(pageName)
                   && !navigator()->property("busy").toBool();
        });
        renderFrame();
        return shown ? currentContent() : nullptr;
    }

    // Waits until no dialog is open any more and the close has been finalised.
    void waitForNoDialog()
    {
        ASSERT_TRUE(waitUntil([&] { return dialogs().isEmpty(); }));
        QQuickItem *overlayDialog = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            overlayDialog = find(QStringLiteral("dialogBarrier"));
            return !overlayDialog || !overlayDialog->isVisible();
        }));
        renderFrame();
        renderFrame();
    }
};

TEST_F(ShellFocusWalkTest, NoOnTheExitQuestionGivesTheFocusBackToTheCard)
{
    QQuickItem *card = focused();
    press(Qt::Key_Escape);
    ASSERT_EQ(dialogs().size(), 1);
    renderFrame();
    renderFrame();
    press(Qt::Key_Left);
    ASSERT_EQ(name(focused()), "exitNo");
    press(Qt::Key_Return);
    ASSERT_NO_FATAL_FAILURE(waitForNoDialog());
    EXPECT_EQ(focused(), card) << name(focused());
    arrowsMoveOn();
}

TEST_F(ShellFocusWalkTest, EveryWayOutOfTheShellDialogsGivesTheFocusBack)
{
    struct Case {
        const char *name;
        std::function<void(TvShellState &)> open;
        // How it closes: a key, or a click at a point of the window.
        Qt::Key key;
        QPoint click;
    };
    const Case cases[] = {
        {"exit question, back", [](TvShellState &shell) { shell.showExitDialog(); }, Qt::Key_Escape, {}},
        {"live search, back", [](TvShellState &shell) { shell.openSearch(); }, Qt::Key_Escape, {}},
        {"live search, outside", [](TvShellState &shell) { shell.openSearch(); }, Qt::Key_unknown, {20, 880}},
        {"categories, back", [](TvShellState &shell) { shell.openCategories(); }, Qt::Key_Escape, {}},
        {"categories, outside", [](TvShellState &shell) { shell.openCategories(); }, Qt::Key_unknown, {20, 880}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QQuickItem *card = focused();
        c.open(shell());
        ASSERT_TRUE(waitUntil([&] { return dialogs().size() == 1 && dialogs().first()->property("opened").toBool(); }));
        renderFrame();
        if (c.key != Qt::Key_unknown)
            press(c.key);
        else
            QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, c.click);
        ASSERT_NO_FATAL_FAILURE(waitForNoDialog());
        EXPECT_EQ(focused(), card) << name(focused());
        arrowsMoveOn();
    }
}

// A page the categories dialog opens, by Enter or by a click, holds the keys; the home tab beneath gets
// none. The first arrow moves inside the page, and Enter opens what the page shows.
TEST_F(ShellFocusWalkTest, APageTheCategoriesDialogOpensTakesTheKeysFromTheHomeBeneath)
{
    struct Case {
        const char *name;
        const char *choice;
        const char *page;
        bool byKeys;
    };
    const Case cases[] = {
        {"box office by Enter", "categoriesFooter-boxoffice", "desktopTopChartScreen", true},
        {"top films by Enter", "categoriesFooter-movies", "desktopTopChartScreen", true},
        {"top series by Enter", "categoriesFooter-series", "desktopTopChartScreen", true},
        {"box office by a click", "categoriesFooter-boxoffice", "desktopTopChartScreen", false},
        {"top series by a click", "categoriesFooter-series", "desktopTopChartScreen", false},
        {"a chip's archive by Enter", "categoryOption0", "desktopArchiveScreen", true},
        {"a chip's archive by a click", "categoryOption0", "desktopArchiveScreen", false},
    };
    QQuickItem *homeCard = focused();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(openCategories());
        if (c.byKeys)
            ASSERT_NO_FATAL_FAILURE(chooseByKeys(QString::fromLatin1(c.choice)));
        else
            click(find(QString::fromLatin1(c.choice)));
        QQuickItem *page = pageOnTop(c.page);
        ASSERT_NE(page, nullptr);
        const bool chart = page->objectName() == QLatin1String("desktopTopChartScreen");
        ASSERT_TRUE(waitUntil([&] { return find(QLatin1String(chart ? "chartCard0" : "gridPoster0")) != nullptr; }));
        renderFrame();
        EXPECT_TRUE(focusIn(page)) << "the focus is on " << name(focused());

        // As the focus return of a dialog, or a tile's autofocus, would ask for it.
        homeCard->forceActiveFocus();
        EXPECT_TRUE(waitUntil([&] { return focusIn(page); }, 1000)) << "the focus is on " << name(focused());

        press(chart ? Qt::Key_Left : Qt::Key_Down);
        EXPECT_TRUE(focusIn(page) && TvFocusableState::of(focused()) && focused() != page)
            << "the first arrow did not reach a tile of the page: " << name(focused());
        press(Qt::Key_Left);
        EXPECT_FALSE(shell().menuOpen()) << "an arrow reached the home beneath";
        if (chart) {
            ASSERT_TRUE(pressUntil(Qt::Key_Left, "chartCard")) << name(focused());
            const int row = focused()->objectName().mid(int(qstrlen("chartCard"))).toInt();
            auto *state = page->property("chartState").value<DesktopTopChartScreenState *>();
            ASSERT_NE(state, nullptr);
            const QString id = state->entries()->rows().at(row).postId();
            press(Qt::Key_Return);
            ASSERT_TRUE(waitUntil([&] { return currentContent() && currentContent()->objectName() == QLatin1String("tvDetailScreen"); }));
            EXPECT_EQ(currentContent()->property("titleId").toString(), id) << "Enter opened another title";
            EXPECT_EQ(contentDepth(), 3);
            press(Qt::Key_Escape);
            ASSERT_TRUE(waitUntil([&] { return currentContent() == page; }));
        }

        // Back leaves the page; the home takes its keys again, on the card it held.
        press(Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return contentDepth() == 1 && !navigator()->property("busy").toBool(); }));
        renderFrame();
        renderFrame();
        EXPECT_EQ(focused(), homeCard) << name(focused());
    }
}

// With the focus in the rail, a chart chosen by the pointer holds the keys all the same, and its first
// arrow reaches a card.
TEST_F(ShellFocusWalkTest, AChartOpenedWhileTheRailHasTheFocusTakesTheFirstArrow)
{
    shell().openMenuFromContent();
    renderFrame();
    ASSERT_TRUE(focusIn(shell().menuScope())) << name(focused());
    ASSERT_NO_FATAL_FAILURE(openCategories());
    click(find(QStringLiteral("categoriesFooter-movies")));
    QQuickItem *page = pageOnTop("desktopTopChartScreen");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("chartCard0")) != nullptr; }));
    renderFrame();
    EXPECT_TRUE(focusIn(page)) << "the focus is on " << name(focused());
    EXPECT_FALSE(shell().menuOpen());
    press(Qt::Key_Down);
    EXPECT_TRUE(focusedStartsWith("chartCard")) << name(focused());
}

// The rail's key toward the content (Left: the rail is at the right edge) enters the page shown,
// however the focus came into the rail.
TEST_F(ShellFocusWalkTest, TheRailsKeyTowardTheContentEntersThePageShown)
{
    QQuickItem *homeCard = focused();
    press(Qt::Key_Left);
    ASSERT_TRUE(shell().menuOpen()) << "Left on the first card opens the menu";
    renderFrame();
    ASSERT_TRUE(focusIn(shell().menuScope())) << name(focused());
    press(Qt::Key_Down);
    press(Qt::Key_Left);
    EXPECT_FALSE(shell().menuOpen());
    renderFrame();
    EXPECT_EQ(focused(), homeCard) << name(focused());

    // A chart above the home; the rail gets the focus as a click on its entry would give it.
    ASSERT_NO_FATAL_FAILURE(openCategories());
    ASSERT_NO_FATAL_FAILURE(chooseByKeys(QStringLiteral("categoriesFooter-boxoffice")));
    QQuickItem *page = pageOnTop("desktopTopChartScreen");
    ASSERT_NE(page, nullptr);
    find(QStringLiteral("railButton-history"))->forceActiveFocus();
    press(Qt::Key_Left);
    renderFrame();
    EXPECT_TRUE(focusIn(page)) << name(focused());

    // From a card of the chart into the open menu and back to that card.
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("chartCard0")) != nullptr; }));
    find(QStringLiteral("chartCard0"))->forceActiveFocus();
    QQuickItem *card = focused();
    shell().openMenuFromContent();
    renderFrame();
    ASSERT_TRUE(focusIn(shell().menuScope())) << name(focused());
    press(Qt::Key_Left);
    renderFrame();
    EXPECT_EQ(focused(), card) << name(focused());
}

} // namespace
} // namespace tessaro::testing
