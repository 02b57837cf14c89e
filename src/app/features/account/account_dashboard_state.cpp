/*
 * Feeds the account dashboard's view from the account screen's state, which owns the account and
 * the selected tab. Nearly all values are worked out on each read, so this class keeps no copy
 * that could go stale; it passes the other state's changed signal on as its own. Input flows the
 * other way: tab choices and menu tiles become a tab change, a logout or a page pushed on the
 * shell. The account state must be set first, as tab choices do nothing without it.
 */
#include "account_dashboard_state.h"

#include "app/app_services.h"
#include "app/navigation/route_table.h"
#include "app/navigation/shell_host.h"
#include "app/navigation/shell_page.h"
#include "core/utils/web_url.h"
#include "dashboard_identity.h"
#include "dashboard_tables.h"
#include "platform/platform_registry.h"
#include "platform/url_opener.h"
#include "tv_account_screen_state.h"

namespace tessaro {

namespace {

// Gives an empty account while there is no state or no account yet, so the getters below need no
// checks of their own. The result is a reference into the state or to the static object, to be
// read at once and not kept.
const AccountInfo &shownAccount(const TvAccountScreenState *state)
{
    static const AccountInfo none;
    return state && state->account() ? *state->account() : none;
}

// The page a tile that is no dashboard tab opens, above the account tab.
ShellPage tilePage(const DashboardMenuItem &item)
{
    const QString &route = item.route();
    const QString &key = item.key();
    // Either the route or the key is enough for a match. History and bookmarks accept any route
    // with the right ending, such as "/account/history", while purchase needs the exact route.
    if (route == u"/purchase" || key == u"purchase")
        return {QString::fromLatin1(routes::kPurchase), {}};
    if (route.endsWith(u"/history") || key == u"history")
        return {QString::fromLatin1(routes::kHistoryTab), {}};
    if (route.endsWith(u"/bookmarks") || key == u"bookmarks")
        return {QString::fromLatin1(routes::kWatchlistTab), {}};
    // Any other tile opens the general data page, which gets its route and title from the tile.
    return {QString::fromLatin1(routes::kAccountData),
            {{QStringLiteral("route"), route}, {QStringLiteral("title"), item.title()}, {QStringLiteral("embedded"), false}}};
}

} // namespace

AccountDashboardState::AccountDashboardState(QObject *parent)
    : ScreenState(parent)
{
}

void AccountDashboardState::setAccountState(TvAccountScreenState *state)
{
    if (state == m_accountState)
        return;
    // The old connection must go first, or the state set before would go on triggering updates
    // here.
    disconnect(m_watch);
    m_accountState = state;
    if (state)
        m_watch = connect(state, &TvAccountScreenState::changed, this, &AccountDashboardState::changed);
    // The values read through this object come from the new state, so changed() is due as well,
    // even when the state is now null.
    emit accountStateChanged();
    emit changed();
}

QString AccountDashboardState::nameLine() const
{
    return dashboard::nameLine(shownAccount(m_accountState));
}

QString AccountDashboardState::email() const
{
    return shownAccount(m_accountState).email();
}

QString AccountDashboardState::avatarLetter() const
{
    return dashboard::avatarLetter(shownAccount(m_accountState));
}

QString AccountDashboardState::avatarSource() const
{
    return dashboard::avatarSource(shownAccount(m_accountState));
}

QVariantList AccountDashboardState::tabs()
{
    QVariantList list;
    for (const dashboard::DashboardTab &tab : dashboard::tabs()) {
        // The tab goes out as a plain number. Logout is listed like a tab but flagged, since
        // choosing it is an action and selects no page.
        list.append(QVariantMap{{QStringLiteral("tab"), int(tab.tab)},
                                {QStringLiteral("key"), tab.key},
                                {QStringLiteral("label"), tab.label},
                                {QStringLiteral("logout"), tab.tab == dashboard::Tab::Logout}});
    }
    return list;
}

dashboard_tab::Tab AccountDashboardState::currentTab() const
{
    // Without an account state the dashboard stands on the overview.
    return m_accountState ? m_accountState->dashboardTab() : dashboard::Tab::Overview;
}

AccountDashboardState::Body AccountDashboardState::body() const
{
    // The overview is the one tab with a body of its own; every other value counts as a data page,
    // told apart by pageRoute().
    return currentTab() == dashboard::Tab::Overview ? Body::Overview : Body::DataPage;
}

QString AccountDashboardState::pageRoute() const
{
    return body() == Body::Overview ? QString() : dashboard::dataRouteOf(currentTab());
}

QString AccountDashboardState::pageTitle() const
{
    return dashboard::pageTitleOf(currentTab());
}

QStringList AccountDashboardState::notificationLines() const
{
    QStringList lines;
    for (const AccountNotificationItem &item : shownAccount(m_accountState).notifications())
        lines.append(item.body().isEmpty() ? item.title() : item.body());
    return lines;
}

double AccountDashboardState::percent() const
{
    return double(shownAccount(m_accountState).percent());
}

bool AccountDashboardState::subscriptionActive() const
{
    return shownAccount(m_accountState).subscriptionActive();
}

QString AccountDashboardState::statusLabel() const
{
    return shownAccount(m_accountState).statusLabel();
}

QString AccountDashboardState::expiryLine() const
{
    return dashboard::expiryLine(shownAccount(m_accountState));
}

QString AccountDashboardState::ticketLine() const
{
    // With no account state the line reads as for a finished load with no tickets.
    if (!m_accountState)
        return dashboard::ticketLine(false, 0);
    return dashboard::ticketLine(m_accountState->loadingTickets(), m_accountState->ticketCount());
}

QString AccountDashboardState::telegram() const
{
    return shownAccount(m_accountState).telegram();
}

QString AccountDashboardState::instagram() const
{
    return shownAccount(m_accountState).instagram();
}

QVariantList AccountDashboardState::menu()
{
    QVariantList list;
    // The tiles keep the order of dashboard::menu(), because openMenuTile() takes an index into
    // that same list.
    for (const DashboardMenuItem &item : dashboard::menu()) {
        list.append(QVariantMap{{QStringLiteral("key"), item.key()},
                                {QStringLiteral("title"), item.title()},
                                {QStringLiteral("route"), item.route()},
                                {QStringLiteral("icon"), dashboard::iconForMenu(item.key())}});
    }
    return list;
}

void AccountDashboardState::selectTab(dashboard_tab::Tab tab)
{
    // A value with no entry in the tab table is ignored, as is any choice made before the account
    // state is set.
    if (!m_accountState || !dashboard::tabEntry(tab))
        return;
    // Logging out leaves the stored tab alone, so Logout does not become the current tab by this
    // path.
    if (tab == dashboard::Tab::Logout)
        m_accountState->logout();
    else
        m_accountState->setDashboardTab(tab);
}

void AccountDashboardState::openMenuTile(int index)
{
    const QList<DashboardMenuItem> &items = dashboard::menu();
    // The index comes from the view, so one outside the list is dropped.
    if (index >= 0 && index < items.size())
        openDashboardRoute(items.at(index));
}

void AccountDashboardState::openDashboardRoute(const DashboardMenuItem &item)
{
    const std::optional<dashboard::Tab> tab = dashboard::tabOfRoute(item.route());
    // A route that belongs to a tab switches to it only once an account is there. Before that, the
    // same tile falls through and opens as a page of its own.
    if (tab && m_accountState && m_accountState->account()) {
        m_accountState->setDashboardTab(*tab);
        return;
    }
    // Both the services and the shell may be absent, in which case the tile does nothing.
    ShellHost *shell = services() ? services()->shell() : nullptr;
    if (!shell)
        return;
    const ShellPage page = tilePage(item);
    shell->pushContentPage(page.route, page.arguments, QVariant());
}

bool AccountDashboardState::openSocial(const QString &link)
{
    platform::UrlOpener *opener = services() ? services()->platform().urlOpener : nullptr;
    // Links that are no web address are refused before they reach the opener, so other schemes do
    // not start programs from here.
    if (!opener || !isWebUrl(link))
        return false;
    // Nothing is shown when the browser cannot be started.
    opener->openUrl(QUrl(link, QUrl::StrictMode));
    // True means that the link was handed over, not that a browser has opened it.
    return true;
}

} // namespace tessaro
