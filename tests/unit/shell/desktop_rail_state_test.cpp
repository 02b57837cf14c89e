/*
 * Checks what the desktop rail state reports for its tiles, version line and tabs. The
 * parameterised suite passes an explicit version string, sets login and expansion through the
 * setters and reads the derived values back. The later tests either leave the version out, so that
 * it comes from the platform registry attached to a QML engine, or read the tab list alone. No
 * view is loaded.
 */
#include "core/tv/engine_services.h"
#include "desktop_rail_state.h"
#include "platform/platform_registry.h"
#include "support/fakes/fake_platform.h"
#include "tv_menu_items.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

struct RailForm {
    const char *name;
    bool loggedIn;
    bool expanded;
    QString topLabel;
    QString topSubtitle;
    QString bottomLabel;
    QString extraLabel;
    TvMenuItemSpec::Tab extraTab;
    QString versionLine;
};

class DesktopRailFormTest : public ::testing::TestWithParam<RailForm> {};

TEST_P(DesktopRailFormTest, TheAccountTilesAndTheVersionFollowTheForm)
{
    const RailForm &form = GetParam();
    DesktopRailState rail(QStringLiteral("2.3.0"), nullptr);
    rail.setLoggedIn(form.loggedIn);
    rail.setExpanded(form.expanded);
    EXPECT_EQ(rail.topLabel(), form.topLabel);
    EXPECT_EQ(rail.topSubtitle(), form.topSubtitle);
    EXPECT_EQ(rail.bottomLabel(), form.bottomLabel);
    EXPECT_EQ(rail.extraLabel(), form.extraLabel);
    // The extra tile swaps its tab with the login state, Qr when logged out and Playset when
    // logged in, while the account tile keeps the Account tab in all forms.
    EXPECT_EQ(rail.extraItem().value<TvMenuItemSpec>().tab, form.extraTab);
    EXPECT_EQ(rail.accountItem().value<TvMenuItemSpec>().tab, TvMenuItemSpec::Tab::Account);
    EXPECT_EQ(rail.versionLine(), form.versionLine);
}

// The two logged-out rows differ in expansion alone, which ties the word before the version to it:
// 2.3.0 collapsed, نسخه 2.3.0 expanded, with equal labels.
INSTANTIATE_TEST_SUITE_P(
    Forms, DesktopRailFormTest,
    ::testing::Values(
        RailForm{"LoggedOutCollapsed", false, false, QStringLiteral("ورود به حساب"), QStringLiteral("ورود یا عضویت"),
                 QStringLiteral("ورود / عضویت"), QStringLiteral("ورود آسان"), TvMenuItemSpec::Tab::Qr, QStringLiteral("2.3.0")},
        RailForm{"LoggedOutExpanded", false, true, QStringLiteral("ورود به حساب"), QStringLiteral("ورود یا عضویت"),
                 QStringLiteral("ورود / عضویت"), QStringLiteral("ورود آسان"), TvMenuItemSpec::Tab::Qr, QStringLiteral("نسخه 2.3.0")},
        RailForm{"LoggedInExpanded", true, true, QStringLiteral("داشبورد"), QStringLiteral("حساب کاربری"),
                 QStringLiteral("داشبورد"), QStringLiteral("تنظیمات پخش"), TvMenuItemSpec::Tab::Playset, QStringLiteral("نسخه 2.3.0")}),
    [](const ::testing::TestParamInfo<RailForm> &info) { return std::string(info.param.name); });

TEST(DesktopRailState, TheVersionIsThePackagesVersionNameAndStaysEmptyWithoutOne)
{
    static fakes::FixedPackageInformation package;
    package.value.version = QStringLiteral("1.4.2");
    package.value.buildNumber = QStringLiteral("42");
    // Declared before the engine, which is given its address, so it is destroyed after the engine.
    platform::PlatformRegistry registry;
    registry.packageInformation = &package;
    QQmlEngine engine;
    setEnginePlatform(engine, &registry);
    // A rail of a view: the engine that made it holds the platform.
    const auto made = [&engine](DesktopRailState &rail) { QQmlEngine::setContextForObject(&rail, engine.rootContext()); };
    DesktopRailState rail;
    // A rail built without arguments has no version of its own, so the context must be set before
    // versionLine() is read.
    made(rail);
    EXPECT_EQ(rail.versionLine(), QStringLiteral("1.4.2"));

    registry.packageInformation = nullptr;
    // A new rail is built after the pointer is cleared, so nothing the first one read can carry
    // over.
    DesktopRailState without;
    made(without);
    EXPECT_EQ(without.versionLine(), QString());
    // Expansion must not leave the prefix word standing alone when there is no version.
    without.setExpanded(true);
    EXPECT_EQ(without.versionLine(), QString());
}

TEST(DesktopRailState, TheSixTabsInOrder)
{
    QStringList keys;
    for (const QVariant &entry : DesktopRailState(QString(), nullptr).tabs())
        keys << entry.value<TvMenuItemSpec>().key();
    // The list comparison fixes order and length together, so a tab such as Search or Account
    // slipping in fails here too.
    EXPECT_EQ(keys, (QStringList{QStringLiteral("home"), QStringLiteral("categories"), QStringLiteral("artists"),
                                 QStringLiteral("history"), QStringLiteral("favorites"), QStringLiteral("downloads")}));
}

} // namespace
} // namespace tessaro
