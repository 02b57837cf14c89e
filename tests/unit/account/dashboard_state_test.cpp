/*
 * Checks the dashboard from its plain functions and tables up to its state over a logged-in tab.
 * The selected tab is kept in the account tab, so a choice made through the dashboard state is
 * read back from both. Opening a tile either selects a tab or pushes a route to the shell, and the
 * recording shell and URL opener show what left the dashboard. The logout tests check that the
 * shell is told even when the service or the store fails, or when the tab is gone before the
 * answer.
 */
#include "unit/account/account_fixture.h"

#include "account_dashboard_state.h"
#include "dashboard_identity.h"
#include "dashboard_tables.h"

#include <QSignalSpy>

#include <algorithm>

namespace tessaro::testing {
namespace {

using View = TvAccountScreenState::View;

// --- who the profile bar names ---

struct IdentityCase {
    const char *name;
    // The texts are UTF-8, as some are Persian, and are decoded with fromUtf8. An empty string
    // stands for a field that is not there.
    const char *email;
    const char *displayName;
    const char *username;
    const char *avatarUrl;
    const char *nameLine;
    const char *letter;
    // What the image view gets; empty when there is no address or when it is refused.
    const char *avatarSource;
};

class DashboardIdentity : public ::testing::TestWithParam<IdentityCase> {};

// Needs no services, since the three functions work from the account alone.
TEST_P(DashboardIdentity, FallsBackInOrder)
{
    const IdentityCase &c = GetParam();
    AccountInfo::Fields fields;
    fields.loggedIn = true;
    fields.email = QString::fromUtf8(c.email);
    fields.displayName = QString::fromUtf8(c.displayName);
    fields.username = QString::fromUtf8(c.username);
    fields.avatarUrl = QString::fromUtf8(c.avatarUrl);
    const AccountInfo account(fields);
    EXPECT_EQ(dashboard::nameLine(account), QString::fromUtf8(c.nameLine));
    EXPECT_EQ(dashboard::avatarLetter(account), QString::fromUtf8(c.letter));
    EXPECT_EQ(dashboard::avatarSource(account), QString::fromUtf8(c.avatarSource));
}

// The name line takes the e-mail, then the display name, then the user name, then a guest name.
// The letter is the first one of that line in upper case, so "sara" gives "S", while a Persian
// letter has no case and stays. The guest gets a question mark instead of the first letter of the
// guest name. Both http and https avatars pass.
INSTANTIATE_TEST_SUITE_P(
    Accounts, DashboardIdentity,
    ::testing::Values(
        IdentityCase{"EmailFirst", "ali@example.com", "Ali", "ali", "https://x/a.png", "ali@example.com", "A", "https://x/a.png"},
        IdentityCase{"DisplayNameWithoutEmail", "", "sara", "s1", "http://x/a.png", "sara", "S", "http://x/a.png"},
        IdentityCase{"UserNameLast", "", "", "reza", "", "reza", "R", ""},
        IdentityCase{"PersianLetterKept", "", "مریم", "", "", "مریم", "م", ""},
        IdentityCase{"NothingGivesTheGuestName", "", "", "", "", "کاربر Zelvano", "؟", ""},
        // A service address that is no web address never reaches the image view.
        IdentityCase{"LocalFileRefused", "a@b.c", "", "", "file:///etc/passwd", "a@b.c", "A", ""},
        IdentityCase{"ResourceRefused", "a@b.c", "", "", "qrc:/secret.png", "a@b.c", "A", ""},
        IdentityCase{"BareWordRefused", "a@b.c", "", "", "avatar.png", "a@b.c", "A", ""}),
    [](const ::testing::TestParamInfo<IdentityCase> &info) { return std::string(info.param.name); });

TEST(DashboardLines, TicketAndExpiryLines)
{
    // Loading wins over the count: the 3 tickets already known are not mentioned while a read is
    // running.
    EXPECT_EQ(dashboard::ticketLine(true, 3), QStringLiteral("در حال دریافت تیکت‌ها..."));
    EXPECT_EQ(dashboard::ticketLine(false, 0), QStringLiteral("هنوز تیکتی برای نمایش وجود ندارد."));
    EXPECT_EQ(dashboard::ticketLine(false, 1), QStringLiteral("1 تیکت ثبت شده است."));
    EXPECT_EQ(dashboard::ticketLine(false, 12), QStringLiteral("12 تیکت ثبت شده است."));
    AccountInfo::Fields fields;
    // Fields left at their defaults have no expiry label, which reads as unlimited.
    EXPECT_EQ(dashboard::expiryLine(AccountInfo(fields)), QStringLiteral("تاریخ انقضا: نامحدود"));
    fields.expiresLabel = QStringLiteral("۳۰ روز");
    EXPECT_EQ(dashboard::expiryLine(AccountInfo(fields)), QStringLiteral("تاریخ انقضا: ۳۰ روز"));
}

TEST(DashboardTables, JoinersComeBackWhereTheTilesKeepTheirBlanks)
{
    // Keys and tabs are collected in one pass and compared as whole lists, so a missing, extra or
    // moved tab fails.
    QStringList labels;
    QList<dashboard::Tab> order;
    for (const dashboard::DashboardTab &tab : dashboard::tabs()) {
        labels << tab.key;
        order << tab.tab;
    }
    EXPECT_EQ(labels, (QStringList{"overview", "support", "transactions", "lists", "requests", "edit", "logout"}));
    using Tab = dashboard::Tab;
    EXPECT_EQ(order, (QList<Tab>{Tab::Overview, Tab::Support, Tab::Transactions, Tab::Lists, Tab::Requests, Tab::Edit,
                                 Tab::Logout}));
    // This label has a zero-width non-joiner (U+200C) between its two parts, while the menu tile
    // for tickets below has a plain space. They look nearly alike, so copy them and do not retype
    // them.
    EXPECT_EQ(dashboard::tabs().at(1).label, QStringLiteral("تیکت‌ها"));
    EXPECT_EQ(dashboard::pageTitleOf(Tab::Support), QStringLiteral("تیکت‌های شما"));
    // Logout is an action without a page, so its title is empty.
    EXPECT_EQ(dashboard::pageTitleOf(Tab::Logout), QString());
    EXPECT_EQ(dashboard::dataRouteOf(Tab::Edit), QStringLiteral("/account/edit"));
    // The reverse of dataRouteOf: a route leads back to its tab.
    EXPECT_EQ(dashboard::tabOfRoute(QStringLiteral("/account/lists")), Tab::Lists);
    EXPECT_EQ(dashboard::tabOfRoute(QStringLiteral("/account/overview")), std::nullopt) << "no data route";
    // The tiles are taken by position, so moving one in the menu breaks these two checks.
    EXPECT_EQ(dashboard::menu().at(2).title(), QStringLiteral("تیکت ها"));
    EXPECT_EQ(dashboard::menu().at(8).title(), QStringLiteral("نشان‌شده"));
    EXPECT_EQ(dashboard::iconForMenu(QStringLiteral("history")), QStringLiteral("assets/icons/ic_panel_notification.svg"));
    EXPECT_EQ(dashboard::iconForMenu(QStringLiteral("bookmarks")), QStringLiteral("assets/icons/ic_panel_lists.svg"));
    // An unknown key falls back to an icon that is also the one for history.
    EXPECT_EQ(dashboard::iconForMenu(QStringLiteral("unknown")), QStringLiteral("assets/icons/ic_panel_notification.svg"));
}

// --- the dashboard over a logged-in tab ---

class DashboardTest : public AccountStateTest {
protected:
    // Brings the tab to a loaded dashboard before each test. The session must be stored and the
    // replies served before start(), which reads the account.
    void SetUp() override
    {
        AccountStateTest::SetUp();
        m_registry.urlOpener = &opener;
        storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
        serveAccount();
        tab->setLoggedIn(true);
        tab->start();
        // Also waits for the tickets, so that no read from the start runs on into the test. If
        // this fails, GoogleTest skips the test body.
        ASSERT_TRUE(QTest::qWaitFor([&] { return tab->account() && !tab->loadingTickets(); }, 3000));
        dashboardState.setServices(m_root.get());
        dashboardState.setAccountState(tab.get());
    }

    // Records the addresses it is given, so no browser opens.
    fakes::RecordingUrlOpener opener;
    AccountDashboardState dashboardState;
};

struct RouteCase {
    // Finds the tile in the menu and also names the test.
    const char *key;
    // The tab it selects, or empty when it pushes a page.
    const char *tab;
    // The route pushed, or empty.
    const char *pushed;
};

class DashboardRoutes : public DashboardTest, public ::testing::WithParamInterface<RouteCase> {};

// Each row fills either tab or pushed, and the other branch's effect is checked to be absent: a
// selected tab pushes nothing, and a pushed route leaves the tab at Overview.
TEST_P(DashboardRoutes, DataRoutesSelectTabsAndTheRestPushPages)
{
    const RouteCase &c = GetParam();
    const QList<DashboardMenuItem> &menu = dashboard::menu();
    const auto tile = std::find_if(menu.begin(), menu.end(), [&](const DashboardMenuItem &item) { return item.key() == QLatin1String(c.key); });
    // Must stop the test here, because the end iterator is dereferenced next.
    ASSERT_NE(tile, menu.end());
    dashboardState.openDashboardRoute(*tile);
    // Looks at the first character, which is the terminating zero for an empty string.
    if (*c.tab) {
        EXPECT_EQ(dashboard::tabEntry(tab->dashboardTab())->key, QLatin1String(c.tab));
        // The page's route is built from the tab's key: "lists" gives "/account/lists".
        EXPECT_EQ(dashboardState.pageRoute(), QStringLiteral("/account/") + QLatin1String(c.tab));
        EXPECT_EQ(dashboardState.body(), AccountDashboardState::Body::DataPage);
        EXPECT_EQ(m_shell->lastRoute, QString());
    } else {
        EXPECT_EQ(tab->dashboardTab(), dashboard::Tab::Overview) << "the account tab stays as it was";
        EXPECT_EQ(dashboardState.body(), AccountDashboardState::Body::Overview);
        EXPECT_EQ(m_shell->lastRoute, QLatin1String(c.pushed));
    }
}

// A pushed route need not be named after its tile: "history" pushes "historyTab" and "playset"
// pushes "accountData".
INSTANTIATE_TEST_SUITE_P(Tiles, DashboardRoutes,
                         ::testing::Values(RouteCase{"purchase", "", "purchase"}, RouteCase{"transactions", "transactions", ""},
                                           RouteCase{"support", "support", ""}, RouteCase{"history", "", "historyTab"},
                                           RouteCase{"lists", "lists", ""}, RouteCase{"requests", "requests", ""},
                                           RouteCase{"edit", "edit", ""}, RouteCase{"playset", "", "accountData"},
                                           RouteCase{"bookmarks", "", "watchlistTab"}),
                         [](const ::testing::TestParamInfo<RouteCase> &info) { return std::string(info.param.key); });

// A data tile selects a tab only while there is an account. Without one it pushes the general
// account page, and the selection stays as it was.
TEST_F(DashboardTest, ADataRouteWithoutAnAccountOpensItsPage)
{
    tab->setLoggedIn(false);
    dashboardState.openDashboardRoute(dashboard::menu().at(1));
    EXPECT_EQ(tab->dashboardTab(), dashboard::Tab::Overview);
    EXPECT_EQ(m_shell->lastRoute, QStringLiteral("accountData"));
}

TEST_F(DashboardTest, OnlyWebLinksReachTheBrowser)
{
    // The scheme is compared without regard to case, and plain http is allowed too.
    const QStringList opened = {"https://t.me/zelvano", "http://instagram.com/zelvano", "HTTPS://T.ME/x"};
    // The last entry has the right scheme but no host, so checking the scheme alone would not be
    // enough.
    const QStringList refused = {"ftp://t.me/zelvano", "mailto:a@b.c", "javascript:alert(1)", "file:///etc/passwd",
                                 "no uri at all", "", "https://"};
    for (const QString &link : opened)
        EXPECT_TRUE(dashboardState.openSocial(link)) << link.toStdString();
    for (const QString &link : refused)
        EXPECT_FALSE(dashboardState.openSocial(link)) << link.toStdString();
    // Equal sizes prove that no refused link reached the opener, whatever openSocial() returned.
    // It also guards the at(0) below.
    ASSERT_EQ(opener.opened.size(), opened.size());
    EXPECT_EQ(opener.opened.at(0), QUrl(QStringLiteral("https://t.me/zelvano")));
}

TEST_F(DashboardTest, TheTabStripSelectsAndTheLogoutTabIsNeverSelected)
{
    // Served because selecting the logout tab starts a real logout.
    respond("POST", kLogout, 200, R"({"success": true})");
    dashboardState.selectTab(dashboard::Tab::Lists);
    EXPECT_EQ(dashboardState.currentTab(), dashboard::Tab::Lists);
    EXPECT_EQ(dashboardState.pageTitle(), QStringLiteral("لیست‌ها"));
    dashboardState.selectTab(dashboard::Tab(99));
    EXPECT_EQ(dashboardState.currentTab(), dashboard::Tab::Lists) << "a value outside the strip selects nothing";
    // Starts the logout and leaves the selection alone, so the strip never rests on a tab without
    // a page.
    dashboardState.selectTab(dashboard::Tab::Logout);
    EXPECT_EQ(dashboardState.currentTab(), dashboard::Tab::Lists);
    // selectTab() gives no task to await, so the dropped account is the sign that the logout took
    // effect.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tab->account(); }, 3000));
}

// --- logout ---

struct LogoutCase {
    const char *name;
    int status;
    bool storeFails;
};

class DashboardLogout : public DashboardTest, public ::testing::WithParamInterface<LogoutCase> {};

TEST_P(DashboardLogout, AlwaysReachesTheShellAndEmptiesTheForm)
{
    const LogoutCase &c = GetParam();
    // The body denies success in every row, even with status 200, so neither the status nor the
    // body may hold up the logout on this side.
    respond("POST", kLogout, c.status, R"({"success": false})");
    tab->setUsername(QStringLiteral("ali"));
    tab->setPassword(QStringLiteral("secret"));
    // Edit is not the tab a fresh state starts on, so a reset during the logout would show.
    tab->setDashboardTab(dashboard::Tab::Edit);
    // Set only now, since the fixture had to store its session first.
    if (c.storeFails) {
        m_store.failure = QStringLiteral("locked");
        m_store.failureCode = 5;
    }
    // The inputs are emptied here, unlike after a failed login, which keeps them.
    await(tab->logoutTask());
    EXPECT_EQ(m_shell->loginReports, QList<bool>{false});
    EXPECT_FALSE(tab->account());
    EXPECT_EQ(tab->shownView(), View::Form);
    EXPECT_EQ(tab->username(), QString());
    EXPECT_EQ(tab->password(), QString());
    EXPECT_EQ(tab->dashboardTab(), dashboard::Tab::Edit) << "the next login shows the last tab";
    // With a failing store, neither the request nor the removal of the password is checked; the
    // shell's report and the empty form are.
    if (!c.storeFails) {
        EXPECT_EQ(requests("POST", kLogout).size(), 1u);
        EXPECT_FALSE(stored(AuthStorage::kAppPasswordKey));
    }
}

// The last row combines both failures, so the logout gets no help from the service or from the
// store.
INSTANTIATE_TEST_SUITE_P(Failures, DashboardLogout,
                         ::testing::Values(LogoutCase{"ServiceAgrees", 200, false}, LogoutCase{"ServiceFails", 500, false},
                                           LogoutCase{"StoreFails", 500, true}),
                         [](const ::testing::TestParamInfo<LogoutCase> &info) { return std::string(info.param.name); });

// The logout counterpart of closing the page during a login: the work must finish without the tab.
TEST_F(DashboardTest, ALogoutWhosePageWentAwayStillReachesTheShell)
{
    script(Json{{"method", "POST"}, {"path", std::string("/wp-json") + kLogout}, {"action", "respond"},
                {"status", 200}, {"body", Json::object()}, {"delay_ms", 300}});
    tab->logout();
    // Makes sure the request has arrived before the tab is destroyed. The 300 ms delay keeps its
    // answer from coming first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return requests("POST", kLogout).size() == 1u; }, 3000));
    // The dashboard lets go of the tab first, so only the running logout is left to outlive it.
    dashboardState.setAccountState(nullptr);
    tab.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_shell->loginReports.isEmpty(); }, 3000));
    EXPECT_EQ(m_shell->loginReports, QList<bool>{false});
    // Checked straight after the report without another wait, so the password must be gone by the
    // time the shell is told.
    EXPECT_FALSE(stored(AuthStorage::kAppPasswordKey));
}

} // namespace
} // namespace tessaro::testing
