/*
 * Runs the splash inside the application's root view, in a window that is really shown, and checks
 * what is visible and where it leads. After start() the tests look items up by object name below
 * the navigator's current page, so a look-up follows whichever page is there at that moment. A
 * stalled home page holds the splash still while it is examined, and releaseStalls() lets it go on
 * to the shell.
 */
#include "app/zelvano_desktop_app.h"
#include "service_fixture.h"
#include "splash_fixture.h"
#include "update_test_support.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

void qml_register_types_Tessaro();

namespace tessaro::testing {
namespace {

// Searches depth first through the visual children, starting with the item itself. A null start
// comes back as null, so a search below a missing page finds nothing instead of crashing.
QQuickItem *findNamed(QQuickItem *from, const QString &name)
{
    if (!from || from->objectName() == name)
        return from;
    for (QQuickItem *child : from->childItems()) {
        if (QQuickItem *found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

// The splash as the application starts it: the home route of the root view.
class SplashScreenTest : public SplashFixture {
protected:
    static void SetUpTestSuite()
    {
        qml_register_types_Tessaro();
        ZelvanoDesktopApp::applyFrame();
    }

    // Builds the root view, whose first page is the splash, and shows it.
    void start()
    {
        QString error;
        m_root = ZelvanoDesktopApp::createRoot(*m_appServices, m_engine, m_window, error);
        ASSERT_NE(m_root, nullptr) << error.toStdString();
        m_window.resize(1440, 900);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    void TearDown() override
    {
        // The root goes while the engine and the window, both members, still exist; they are
        // destroyed only after TearDown. If start() was not reached this deletes a null pointer,
        // which does nothing.
        delete m_root;
        SplashFixture::TearDown();
    }

    [[nodiscard]] QQuickItem *navigator() const { return findNamed(m_root, QStringLiteral("rootNavigator")); }
    [[nodiscard]] QQuickItem *page() const { return navigator()->property("currentItem").value<QQuickItem *>(); }
    [[nodiscard]] bool onShell() const { return page() && page()->objectName() == QLatin1String("tvShell"); }

    [[nodiscard]] QQuickItem *splashItem(const char *name) const
    {
        QQuickItem *found = findNamed(page(), QString::fromLatin1(name));
        // A missing item fails the test here, so shown() giving false for a hidden item cannot be
        // confused with a name that is not on the page.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    [[nodiscard]] bool shown(const char *name) const
    {
        const QQuickItem *found = splashItem(name);
        // Visibility in Qt Quick includes the parents: an item inside a hidden parent counts as
        // not shown.
        return found && found->isVisible();
    }
    [[nodiscard]] QString text(const char *name) const
    {
        const QQuickItem *found = splashItem(name);
        return found ? found->property("text").toString() : QString();
    }

    QQmlEngine m_engine;
    QQuickWindow m_window;
    QQuickItem *m_root = nullptr;
};

TEST_F(SplashScreenTest, ShowsWhatItDoesThenReplacesItselfWithTheShell)
{
    // One stall only, so the request the client sends again after the release gets past this rule.
    scriptHomePage(R"("action": "stall", "times": 1)");
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_EQ(page()->objectName(), QStringLiteral("homeRoute"));
    ASSERT_TRUE(waitUntil([&] { return text("splashStatus") == QStringLiteral("بارگذاری صفحه اصلی"); }));
    EXPECT_TRUE(shown("splashVersion"));
    EXPECT_EQ(text("splashVersion"), QStringLiteral("نسخه 2.4.1"));
    EXPECT_TRUE(shown("splashSpinner"));
    EXPECT_FALSE(shown("splashError"));
    EXPECT_FALSE(shown("splashRetry"));

    releaseStalls();
    ASSERT_TRUE(waitUntil([&] { return onShell(); }));
    // A shell pushed on top of the splash would give a depth of 2; 1 means it took the splash's
    // place.
    EXPECT_EQ(navigator()->property("depth").toInt(), 1) << "back never returns to the splash";
    EXPECT_GE(homePageRequests(), 1);
}

TEST_F(SplashScreenTest, AFailedHomePageAlsoEndsOnTheShell)
{
    scriptHomePage(R"("action": "respond", "status": 500, "body": {"code": "busy"})");
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(waitUntil([&] { return onShell(); }));
    EXPECT_EQ(navigator()->property("depth").toInt(), 1);
}

// The repository answers at once from its kept page while the root is still making the splash.
TEST_F(SplashScreenTest, APageKeptAlreadyStillEndsOnTheShell)
{
    ASSERT_TRUE(finish(m_repository->homePage()).has_value());
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(waitUntil([&] { return onShell(); }));
    EXPECT_EQ(navigator()->property("depth").toInt(), 1);
}

TEST_F(SplashScreenTest, TheRetryButtonRunsTheStartAgain)
{
    // Set before start(), because the splash reads the package information as it starts. The error
    // is then there without any waiting, as the next assertions expect.
    m_package.broken = true;
    scriptHomePage(R"("action": "stall")");
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(shown("splashError"));
    EXPECT_EQ(text("splashError"), QStringLiteral("خطا در برقراری ارتباط با سرور"));
    EXPECT_TRUE(shown("splashRetry"));
    EXPECT_FALSE(shown("splashSpinner"));
    EXPECT_FALSE(shown("splashVersion"));
    EXPECT_EQ(text("splashStatus"), QStringLiteral("در حال آماده\u200Cسازی"));

    // Mended before the click, so the second run gets past the version. The stalled home page then
    // holds it at the spinner long enough to be seen.
    m_package.broken = false;
    QQuickItem *retry = splashItem("splashRetry");
    ASSERT_NE(retry, nullptr);
    // The click wants a position in the window, so the button's centre is mapped from its own
    // coordinates to those of the scene.
    QTest::mouseClick(&m_window, Qt::LeftButton, {},
                      retry->mapToScene(QPointF(retry->width() / 2, retry->height() / 2)).toPoint());
    ASSERT_TRUE(waitUntil([&] { return shown("splashSpinner"); }));
    EXPECT_FALSE(shown("splashError"));
    EXPECT_FALSE(shown("splashRetry"));
    EXPECT_EQ(text("splashVersion"), QStringLiteral("نسخه 2.4.1"));

    releaseStalls();
    ASSERT_TRUE(waitUntil([&] { return onShell(); }));
}

} // namespace
} // namespace tessaro::testing
