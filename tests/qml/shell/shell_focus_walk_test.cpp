// The shell by keyboard alone: whatever closes one of its dialogs, the focus is back where it was and the
// arrows move it on.
#include "shell_fixture.h"

#include <QFile>
#include <QTest>

namespace tessaro::testing {
namespace {

class ShellFocusWalkTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        QFile home(qEnvironmentVariable("TESSARO_SOURCE_DIR") + QStringLiteral("/tests/fixtures/service/sample/home.json"));
        ASSERT_TRUE(home.open(QIODevice::ReadOnly));
        respond("/site/v1/route/homePage", home.readAll().constData());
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

} // namespace
} // namespace tessaro::testing
