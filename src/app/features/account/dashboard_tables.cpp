/*
 * Holds the dashboard's tab strip and menu tiles as fixed tables and answers lookups on them. Page
 * titles and data routes come from tabEntry()'s search of the tab table, and tabOfRoute() inverts
 * dataRouteOf() for the data tabs, so both directions follow the tab's key. The menu tiles spell
 * out their routes separately, so a changed tab key must be matched there.
 */
#include "dashboard_tables.h"

#include "account_texts.h"
#include "dashboard_texts.h"

#include <QHash>

namespace tessaro::dashboard {

const QList<DashboardTab> &tabs()
{
    // Built on the first call and kept until the program ends, so the references and row pointers
    // handed out stay valid.
    static const QList<DashboardTab> table = {
        {Tab::Overview, QStringLiteral("overview"), kOverview, {}},
        {Tab::Support, QStringLiteral("support"), kTickets, account_data::kYourTickets},
        {Tab::Transactions, QStringLiteral("transactions"), kPaymentRecords, kPaymentRecords},
        {Tab::Lists, QStringLiteral("lists"), kLists, kLists},
        {Tab::Requests, QStringLiteral("requests"), kRequests, kRequests},
        {Tab::Edit, QStringLiteral("edit"), kEditProfile, kEditProfile},
        {Tab::Logout, QStringLiteral("logout"), kLogOut, {}},
    };
    return table;
}

const DashboardTab *tabEntry(Tab tab)
{
    for (const DashboardTab &entry : tabs()) {
        if (entry.tab == tab)
            return &entry;
    }
    return nullptr;
}

QString pageTitleOf(Tab tab)
{
    const DashboardTab *entry = tabEntry(tab);
    return entry ? entry->pageTitle : QString();
}

QString dataRouteOf(Tab tab)
{
    const DashboardTab *entry = tabEntry(tab);
    // Tab::Lists has the key "lists" and gives "/account/lists". The overview and the logout get
    // such a string too, but tabOfRoute() does not accept it.
    return entry ? QStringLiteral("/account/") + entry->key : QString();
}

const QList<DashboardMenuItem> &menu()
{
    // The history, playset and bookmarks tiles have no tab, so tabOfRoute() answers none for their
    // routes, as it does for "/purchase".
    static const QList<DashboardMenuItem> table = {
        {QStringLiteral("purchase"), kMenuPurchase, QStringLiteral("/purchase"), {}},
        {QStringLiteral("transactions"), kMenuPurchaseRecords, QStringLiteral("/account/transactions"), {}},
        {QStringLiteral("support"), kMenuTickets, QStringLiteral("/account/support"), {}},
        {QStringLiteral("history"), kMenuHistory, QStringLiteral("/account/history"), {}},
        {QStringLiteral("lists"), kMenuLists, QStringLiteral("/account/lists"), {}},
        {QStringLiteral("requests"), kMenuRequests, QStringLiteral("/account/requests"), {}},
        {QStringLiteral("edit"), kEditProfile, QStringLiteral("/account/edit"), {}},
        {QStringLiteral("playset"), kMenuPlayset, QStringLiteral("/account/playset"), {}},
        {QStringLiteral("bookmarks"), kMenuBookmarks, QStringLiteral("/account/bookmarks"), {}},
    };
    return table;
}

QString iconForMenu(const QString &key)
{
    // Keyed by the tile keys of menu(); a tile renamed there but not here gets the bell without
    // any error.
    static const QHash<QString, QString> icons = {
        {QStringLiteral("purchase"), QStringLiteral("assets/icons/ic_panel_buy_subscription.svg")},
        {QStringLiteral("transactions"), QStringLiteral("assets/icons/ic_panel_purchase_history.svg")},
        {QStringLiteral("support"), QStringLiteral("assets/icons/ic_panel_support.svg")},
        {QStringLiteral("requests"), QStringLiteral("assets/icons/ic_panel_requests.svg")},
        {QStringLiteral("lists"), QStringLiteral("assets/icons/ic_panel_lists.svg")},
        {QStringLiteral("bookmarks"), QStringLiteral("assets/icons/ic_panel_lists.svg")},
        {QStringLiteral("playset"), QStringLiteral("assets/icons/ic_panel_playset.svg")},
        {QStringLiteral("edit"), QStringLiteral("assets/icons/ic_panel_edit_profile.svg")},
    };
    return icons.value(key, QStringLiteral("assets/icons/ic_panel_notification.svg"));
}

std::optional<Tab> tabOfRoute(const QString &route)
{
    // The match is exact: "/account/edit" gives Tab::Edit, "/account/edit/" gives none. The
    // overview and the logout are left out, so "/account/overview" gives none too.
    for (const Tab tab : {Tab::Support, Tab::Transactions, Tab::Lists, Tab::Requests, Tab::Edit}) {
        if (dataRouteOf(tab) == route)
            return tab;
    }
    return std::nullopt;
}

} // namespace tessaro::dashboard
