/*
 * Starts the application frame on an in-memory store and checks what it sets up: font, locale and
 * direction, the mirrored root with its first page, the route that opens by name, and how a view
 * finds its repository. The process-wide settings are applied once for the suite. After that each
 * test builds its own services, engine and window, has createRoot fill the window, and asks the
 * root navigator which page is shown.
 */
#include "app/app_frame.h"
#include "app/app_services.h"
#include "app/repository_provider.h"
#include "app/zelvano_desktop_app.h"
#include "platform/platform_registry.h"
#include "core/api/api_client.h"
#include "core/api/auth_storage.h"
#include "core/repositories/lumora_repository.h"
#include "core/theme/theme_tokens.h"
#include "support/fakes/fake_platform.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QTest>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>

#include <gtest/gtest.h>

// Qt's build tools generate this function for the QML module. It is declared by hand, and outside
// the namespaces, or it would not link.
void qml_register_types_Tessaro();

namespace {

using namespace tessaro;

class AppFrameTest : public ::testing::Test {
protected:
    // The types and the frame settings must be in place before the first engine loads a page; they
    // last for the whole process.
    static void SetUpTestSuite()
    {
        qml_register_types_Tessaro();
        ZelvanoDesktopApp::applyFrame();
    }

    void SetUp() override
    {
        // A null root is a fatal failure here, and then the test body does not run, so the tests
        // use root without checking it.
        root = ZelvanoDesktopApp::createRoot(services, engine, window, error);
        ASSERT_NE(root, nullptr) << error.toStdString();
        window.resize(1440, 900);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override
    {
        // The root goes first, while the engine, window and services still exist: the members are
        // destroyed only after TearDown. After a failed set-up this deletes null, which does
        // nothing.
        delete root;
    }

    QQuickItem *navigatorPage() { return services.rootNavigator()->currentPage(); }

    static AppServices::Options withoutImageCache()
    {
        AppServices::Options options;
        options.imageCache = false;
        return options;
    }

    // The order of these members counts: auth is built from store, api from auth, repository from
    // both, and services from repository and registry. C++ builds them from top to bottom and
    // destroys them in reverse.
    fakes::InMemorySecureStore store;
    AuthStorage auth{store};
    // A loopback address: what a page requests while it loads stays on this machine.
    ApiClient api{auth, QStringLiteral("http://127.0.0.1:9")};
    LumoraRepository repository{api, auth};
    platform::PlatformRegistry registry;
    AppServices services{repository, registry, withoutImageCache()};
    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem *root = nullptr;
    QString error;
};

TEST_F(AppFrameTest, TheNamedFontIsTheShippedPersianFont)
{
    // This machine lacks the named family: texts draw the shipped font, named directly, and what names
    // the family still gets it. The fallback would be another font with Arabic glyphs, so only the family
    // tells.
    ASSERT_FALSE(QFontDatabase::hasFamily(QStringLiteral("IRANSansX")));
    EXPECT_EQ(QGuiApplication::font().family(), QStringLiteral("Vazirmatn"));
    for (const QFont &font : {QGuiApplication::font(), QFont(QStringLiteral("IRANSansX"))}) {
        // QFont::family() gives back the name asked for; QFontInfo tells which family was really
        // matched.
        EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Vazirmatn"));
        // U+0698 is a letter that Persian adds to the Arabic alphabet, so a font made for Arabic
        // alone may lack it.
        EXPECT_TRUE(QRawFont::fromFont(font).supportsCharacter(QChar(0x0698)));
    }
}

TEST_F(AppFrameTest, PersianLocaleRightToLeftAndAsciiNumbers)
{
    EXPECT_EQ(QLocale().name(), QStringLiteral("fa_IR"));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    // What the program writes itself stays in ASCII digits under the Persian locale.
    EXPECT_EQ(QString::number(1403), QStringLiteral("1403"));
    // A plain %1 writes ASCII digits; %L1 would use the digits of the locale.
    EXPECT_EQ(QStringLiteral("%1٪").arg(45), QStringLiteral("45٪"));
}

TEST_F(AppFrameTest, RootIsMirroredAndStartsOnTheHomeRoute)
{
    QQuickItem *page = navigatorPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), QStringLiteral("homeRoute"));
    // Every page inherits the mirroring of the root.
    for (QQuickItem *item : {root, page}) {
        // LayoutMirroring is an attached property, so an expression in the item's own context
        // reads it.
        QQmlExpression mirrored(qmlContext(item), item, QStringLiteral("LayoutMirroring.enabled"));
        EXPECT_TRUE(mirrored.evaluate().toBool()) << item->metaObject()->className();
    }
    EXPECT_EQ(root->width(), 1440);
    EXPECT_EQ(window.color().rgba(), theme::kBackground);
    EXPECT_EQ(window.title(), QStringLiteral("Tessaro"));
}

TEST_F(AppFrameTest, TheShellIsTheOneNamedRoute)
{
    Navigator &navigator = *services.rootNavigator();
    EXPECT_NE(RouteTable::standard().find(QStringLiteral("/tv-shell")), nullptr);
    for (const char *name : {"/home", "/tv-shell/", "/nowhere"}) {
        EXPECT_EQ(RouteTable::standard().find(QString::fromLatin1(name)), nullptr) << name;
        // An unknown name returns null and, as the check after the loop shows, leaves the current
        // page standing.
        EXPECT_EQ(navigator.replaceAll(QString::fromLatin1(name)), nullptr) << name;
    }
    EXPECT_EQ(navigatorPage()->objectName(), QStringLiteral("homeRoute"));
    ASSERT_NE(navigator.replaceAll(QStringLiteral("/tv-shell")), nullptr);
    EXPECT_EQ(navigatorPage()->objectName(), QStringLiteral("tvShell"));
    EXPECT_EQ(navigator.depth(), 1);
}

TEST_F(AppFrameTest, ProviderNotifiesOnlyForAnotherRepository)
{
    RepositoryProvider &provider = *services.repositoryProvider();
    // A second provider object on the same repository: what counts is the repository, not the
    // provider.
    RepositoryProvider same(repository);
    EXPECT_FALSE(provider.updateShouldNotify(same));
    LumoraRepository other{api, auth};
    RepositoryProvider different(other);
    EXPECT_TRUE(provider.updateShouldNotify(different));
    // Every view finds the repository of the root above it; an object outside a root finds none.
    EXPECT_EQ(&RepositoryProvider::of(navigatorPage()), &repository);
    // It has no parent to search, and of() returns a reference, so it can report a miss only by
    // throwing.
    QObject outside;
    EXPECT_THROW(RepositoryProvider::of(&outside), std::logic_error);
}

} // namespace
