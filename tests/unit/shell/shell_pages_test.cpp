/*
 * Checks that menu tabs and title cards lead to routes the route table accepts. tabRoot turns a
 * tab into a route name with arguments; the tests look that name up in the standard table, compare
 * the end of the component's address and hand the same arguments to refusal(), where nullopt means
 * accepted. Tab keys are checked both by row and by walking the enum's meta-object. No page is
 * created.
 */
#include "app/navigation/route_table.h"
#include "app/navigation/title_route.h"
#include "shell_pages.h"

#include <QMetaEnum>
#include <QSet>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using Tab = TvMenuItemSpec::Tab;

struct TabCase {
    Tab tab;
    const char *key;
    // The tail of the component's address, so the scheme and leading folders may change without
    // touching the rows.
    const char *file;
};

class TabTableTest : public ::testing::TestWithParam<TabCase> {};

TEST_P(TabTableTest, EveryTabHasItsRootViewAndItsKey)
{
    const ShellPage root = shell_pages::tabRoot(GetParam().tab);
    const Route *route = RouteTable::standard().find(root.route);
    // Fatal, because the route is dereferenced on the next lines.
    ASSERT_NE(route, nullptr) << root.route.toStdString();
    EXPECT_TRUE(route->component.toString().endsWith(QLatin1String(GetParam().file))) << route->component.toString().toStdString();
    EXPECT_EQ(RouteTable::refusal(*route, root.arguments), std::nullopt);
    // The page, view and rail button names are built from the key; tests and scripted runs look for them.
    EXPECT_EQ(TvMenuItemSpec::keyOf(GetParam().tab), QLatin1String(GetParam().key));
}

// Account and Qr share one screen and differ in their arguments. The key doubles as the test's
// name, so it must be unique and hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Tabs, TabTableTest,
    ::testing::Values(TabCase{Tab::Home, "home", "features/home/TvHomeScreen.qml"},
                      TabCase{Tab::History, "history", "features/history/TvHistoryScreen.qml"},
                      TabCase{Tab::Favorites, "favorites", "features/history/TvWatchlistScreen.qml"},
                      TabCase{Tab::Search, "search", "features/browse/TvSearchScreen.qml"},
                      TabCase{Tab::Categories, "categories", "features/browse/DesktopArchiveScreen.qml"},
                      TabCase{Tab::Account, "account", "features/account/TvAccountScreen.qml"},
                      TabCase{Tab::Qr, "qr", "features/account/TvAccountScreen.qml"},
                      TabCase{Tab::Downloads, "downloads", "features/downloads/DesktopDownloadsScreen.qml"},
                      TabCase{Tab::Playset, "playset", "features/account/DesktopAccountDataScreen.qml"},
                      TabCase{Tab::Purchase, "purchase", "features/purchase/TvPurchaseScreen.qml"},
                      TabCase{Tab::Artists, "artists", "features/people/DesktopArtistsScreen.qml"}),
    [](const ::testing::TestParamInfo<TabCase> &info) { return std::string(info.param.key); });

TEST(ShellPages, EveryTabIsInTheTableWithAKeyOfItsOwn)
{
    // A tab added to the enum but not to the key switch would share the empty name.
    const QMetaEnum tabs = QMetaEnum::fromType<Tab>();
    // The set drops duplicates: if two of the 11 tabs shared a key, it would hold 10 entries and
    // the size check would fail.
    QSet<QString> keys;
    for (int index = 0; index < tabs.keyCount(); ++index)
        keys.insert(TvMenuItemSpec::keyOf(Tab(tabs.value(index))));
    EXPECT_EQ(keys.size(), tabs.keyCount());
    // A single tab without a key would still count as unique, so the empty name is ruled out
    // separately.
    EXPECT_FALSE(keys.contains(QString()));
    // The rows above are written by hand and do not follow the enum, so this count is what fails
    // when a tab is added.
    EXPECT_EQ(tabs.keyCount(), 11) << "a new tab needs its row above";
}

TEST(ShellPages, TheQrTabIsTheAccountTabStartedInQrMode)
{
    // The argument has to be present even when false: a missing key yields an invalid QVariant,
    // which is not equal to QVariant(false).
    EXPECT_EQ(shell_pages::tabRoot(Tab::Account).arguments.value(QStringLiteral("startInQr")), QVariant(false));
    EXPECT_EQ(shell_pages::tabRoot(Tab::Qr).arguments.value(QStringLiteral("startInQr")), QVariant(true));
}

TEST(ShellPages, ThePlaysetTabIsTheAccountDataPageOfItsOwn)
{
    const ShellPage root = shell_pages::tabRoot(Tab::Playset);
    const Route *route = RouteTable::standard().find(root.route);
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(root.route, QLatin1String(routes::kAccountData));
    EXPECT_TRUE(route->component.toString().endsWith(QLatin1String("features/account/DesktopAccountDataScreen.qml")));
    // The account data page is told what to show by a second route carried as an argument, apart
    // from the table route that picks the component.
    EXPECT_EQ(root.arguments.value(QStringLiteral("route")), QVariant(QStringLiteral("/account/playset")));
    EXPECT_EQ(root.arguments.value(QStringLiteral("embedded")), QVariant(false));
    EXPECT_EQ(RouteTable::refusal(*route, root.arguments), std::nullopt);
}

TEST(ShellPages, TheTitlePageTakesTheIdAndTheItem)
{
    // An id is enough for a card. It is copied out as titleId, and the whole map travels along as
    // item.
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
