#include "app/app_frame.h"
#include "app/repository_provider.h"
#include "app/zelvano_desktop_app.h"
#include "core/api/api_client.h"
#include "core/api/auth_storage.h"
#include "core/repositories/lumora_repository.h"
#include "support/fakes/fake_platform.h"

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

void qml_register_types_Tessaro();

namespace {

using namespace tessaro;

class AppFrameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        qml_register_types_Tessaro();
        ZelvanoDesktopApp::applyFrame();
    }

    void SetUp() override
    {
        RepositoryProvider::install(&provider);
        root = ZelvanoDesktopApp::createRoot(engine, window, error);
        ASSERT_NE(root, nullptr) << error.toStdString();
        window.resize(1440, 900);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override
    {
        delete root;
        RepositoryProvider::install(nullptr);
    }

    QQuickItem *navigatorPage() const
    {
        auto *navigator = root->findChild<QQuickItem *>(QStringLiteral("rootNavigator"));
        return navigator ? navigator->property("currentItem").value<QQuickItem *>() : nullptr;
    }

    fakes::InMemorySecureStore store;
    AuthStorage auth{store};
    ApiClient api{auth, QStringLiteral("http://127.0.0.1:9")};
    LumoraRepository repository{api, auth};
    RepositoryProvider provider{repository};
    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem *root = nullptr;
    QString error;
};

TEST_F(AppFrameTest, TheNamedFontIsTheShippedPersianFont)
{
    // Without the substitution the fallback is another font with Arabic glyphs, so only the family tells.
    const QFont font(QStringLiteral("IRANSansX"));
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Vazirmatn"));
    EXPECT_EQ(QGuiApplication::font().family(), QStringLiteral("IRANSansX"));
    EXPECT_TRUE(QRawFont::fromFont(font).supportsCharacter(QChar(0x0698)));
}

TEST_F(AppFrameTest, PersianLocaleRightToLeftAndAsciiNumbers)
{
    EXPECT_EQ(QLocale().name(), QStringLiteral("fa_IR"));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    // What the program writes itself stays in ASCII digits under the Persian locale.
    EXPECT_EQ(QString::number(1403), QStringLiteral("1403"));
    EXPECT_EQ(QStringLiteral("%1٪").arg(45), QStringLiteral("45٪"));
}

TEST_F(AppFrameTest, RootIsMirroredAndStartsOnTheHomeRoute)
{
    QQuickItem *page = navigatorPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), QStringLiteral("homeRoute"));
    // Every page inherits the mirroring of the root.
    for (QQuickItem *item : {root, page}) {
        QQmlExpression mirrored(qmlContext(item), item, QStringLiteral("LayoutMirroring.enabled"));
        EXPECT_TRUE(mirrored.evaluate().toBool()) << item->metaObject()->className();
    }
    EXPECT_EQ(root->width(), 1440);
    EXPECT_EQ(window.color().rgba(), AppFrame::kBackground);
    EXPECT_EQ(window.title(), QStringLiteral("Tessaro"));
}

TEST_F(AppFrameTest, TheShellIsTheOneNamedRoute)
{
    AppFrame frame;
    EXPECT_TRUE(frame.namedRoute(QStringLiteral("/tv-shell")).isValid());
    EXPECT_TRUE(frame.namedRoute(QStringLiteral("/home")).isEmpty());
    EXPECT_TRUE(frame.namedRoute(QStringLiteral("/tv-shell/")).isEmpty());

    QMetaObject::invokeMethod(root, "replaceWithNamed", Q_ARG(QVariant, QStringLiteral("/nowhere")));
    EXPECT_EQ(navigatorPage()->objectName(), QStringLiteral("homeRoute"));
    QMetaObject::invokeMethod(root, "replaceWithNamed", Q_ARG(QVariant, QStringLiteral("/tv-shell")));
    ASSERT_NE(navigatorPage(), nullptr);
    EXPECT_EQ(navigatorPage()->objectName(), QStringLiteral("tvShell"));
    auto *navigator = root->findChild<QQuickItem *>(QStringLiteral("rootNavigator"));
    EXPECT_EQ(navigator->property("depth").toInt(), 1);
}

TEST_F(AppFrameTest, ProviderNotifiesOnlyForAnotherRepository)
{
    RepositoryProvider same(repository);
    EXPECT_FALSE(provider.updateShouldNotify(same));
    LumoraRepository other{api, auth};
    RepositoryProvider different(other);
    EXPECT_TRUE(provider.updateShouldNotify(different));
    EXPECT_EQ(&RepositoryProvider::of().repository(), &repository);
    RepositoryProvider::install(nullptr);
    EXPECT_THROW(RepositoryProvider::of(), std::logic_error);
    RepositoryProvider::install(&provider);
}

} // namespace
