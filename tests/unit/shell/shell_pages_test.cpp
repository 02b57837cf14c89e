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
    EXPECT_TRUE(root.page.toString().endsWith(QLatin1String(GetParam().file))) << root.page.toString().toStdString();
    EXPECT_EQ(root.properties.value(QStringLiteral("title")).toString(), QString::fromLatin1(GetParam().placeholderTitle));
}

// The screens of later subsystems show the placeholder until they exist; keys compare as exact texts.
INSTANTIATE_TEST_SUITE_P(
    Keys, TabTableTest,
    ::testing::Values(TabCase{"home", "features/home/TvHomeScreen.qml", ""},
                      TabCase{"history", "features/history/TvHistoryScreen.qml", ""},
                      TabCase{"favorites", "features/history/TvWatchlistScreen.qml", ""},
                      TabCase{"account", "features/shell/PlaceholderTab.qml", "account"},
                      TabCase{"qr", "features/shell/PlaceholderTab.qml", "qr"},
                      TabCase{"downloads", "features/shell/PlaceholderTab.qml", "downloads"},
                      TabCase{"Home", "features/shell/PlaceholderTab.qml", "Home"},
                      TabCase{"settings", "features/shell/PlaceholderTab.qml", "settings"}),
    [](const ::testing::TestParamInfo<TabCase> &info) { return std::string(info.param.key); });

TEST(ShellPages, TheTitlePageTakesTheIdAndTheItem)
{
    const ShellPage page = shell_pages::detail(QStringLiteral("101"), QStringLiteral("card"));
    EXPECT_TRUE(page.page.toString().endsWith(QLatin1String("features/detail/TvDetailScreen.qml")));
    EXPECT_EQ(page.properties.value(QStringLiteral("titleId")).toString(), QStringLiteral("101"));
    EXPECT_EQ(page.properties.value(QStringLiteral("item")).toString(), QStringLiteral("card"));
}

} // namespace
} // namespace tessaro
