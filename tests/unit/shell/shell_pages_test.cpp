#include "app/navigation/route_table.h"
#include "app/navigation/title_route.h"
#include "shell_pages.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

struct TabCase {
    const char *key;
    const char *file;
    // The placeholder shows this title; empty for a tab with a screen of its own.
    const char *placeholderTitle;
};

class TabTableTest : public ::testing::TestWithParam<TabCase> {};

TEST_P(TabTableTest, EveryKeyHasItsRootView)
{
    const ShellPage root = shell_pages::tabRoot(QString::fromLatin1(GetParam().key));
    const Route *route = RouteTable::standard().find(root.route);
    ASSERT_NE(route, nullptr) << root.route.toStdString();
    EXPECT_TRUE(route->component.toString().endsWith(QLatin1String(GetParam().file))) << route->component.toString().toStdString();
    EXPECT_EQ(root.arguments.value(QStringLiteral("title")).toString(), QString::fromLatin1(GetParam().placeholderTitle));
    EXPECT_EQ(RouteTable::refusal(*route, root.arguments), std::nullopt);
}

// Every tab key opens its own screen. The placeholder rows check the fallback for a key the table does
// not hold: a key of no screen, or one written in another case, as keys compare as exact texts.
INSTANTIATE_TEST_SUITE_P(
    Keys, TabTableTest,
    ::testing::Values(TabCase{"home", "features/home/TvHomeScreen.qml", ""},
                      TabCase{"history", "features/history/TvHistoryScreen.qml", ""},
                      TabCase{"favorites", "features/history/TvWatchlistScreen.qml", ""},
                      TabCase{"search", "features/browse/TvSearchScreen.qml", ""},
                      TabCase{"categories", "features/browse/DesktopArchiveScreen.qml", ""},
                      TabCase{"account", "features/account/TvAccountScreen.qml", ""},
                      TabCase{"qr", "features/account/TvAccountScreen.qml", ""},
                      TabCase{"downloads", "features/downloads/DesktopDownloadsScreen.qml", ""},
                      TabCase{"purchase", "features/purchase/TvPurchaseScreen.qml", ""},
                      TabCase{"artists", "features/people/DesktopArtistsScreen.qml", ""},
                      TabCase{"Home", "features/shell/PlaceholderTab.qml", "Home"},
                      TabCase{"settings", "features/shell/PlaceholderTab.qml", "settings"}),
    [](const ::testing::TestParamInfo<TabCase> &info) { return std::string(info.param.key); });

TEST(ShellPages, TheQrTabIsTheAccountTabStartedInQrMode)
{
    EXPECT_EQ(shell_pages::tabRoot(QStringLiteral("account")).arguments.value(QStringLiteral("startInQr")), QVariant(false));
    EXPECT_EQ(shell_pages::tabRoot(QStringLiteral("qr")).arguments.value(QStringLiteral("startInQr")), QVariant(true));
}

TEST(ShellPages, ThePlaysetTabIsTheAccountDataPageOfItsOwn)
{
    const ShellPage root = shell_pages::tabRoot(QStringLiteral("playset"));
    const Route *route = RouteTable::standard().find(root.route);
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(root.route, QLatin1String(routes::kAccountData));
    EXPECT_TRUE(route->component.toString().endsWith(QLatin1String("features/account/DesktopAccountDataScreen.qml")));
    EXPECT_EQ(root.arguments.value(QStringLiteral("route")), QVariant(QStringLiteral("/account/playset")));
    EXPECT_EQ(root.arguments.value(QStringLiteral("embedded")), QVariant(false));
    EXPECT_EQ(RouteTable::refusal(*route, root.arguments), std::nullopt);
}

TEST(ShellPages, TheTitlePageTakesTheIdAndTheItem)
{
    const QVariantMap card{{QStringLiteral("id"), QStringLiteral("101")}};
    const QVariantMap arguments = titleRouteArguments(card);
    EXPECT_EQ(arguments.value(QStringLiteral("titleId")).toString(), QStringLiteral("101"));
    EXPECT_EQ(arguments.value(QStringLiteral("item")).toMap(), card);
    const Route *title = RouteTable::standard().find(QString::fromLatin1(routes::kTitle));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->component.toString().endsWith(QLatin1String("features/detail/TvDetailScreen.qml")));
    EXPECT_EQ(RouteTable::refusal(*title, arguments), std::nullopt);
}

} // namespace
} // namespace tessaro
