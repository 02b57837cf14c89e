#include "dashboard_tables.h"

#include "account_texts.h"
#include "dashboard_texts.h"

#include <QHash>

namespace tessaro::dashboard {

const QList<DashboardTab> &tabs()
{
    static const QList<DashboardTab> table = {
        {kOverviewTab, kOverview, {}},
        {kSupportTab, kTickets, account_data::kYourTickets},
        {QStringLiteral("transactions"), kPaymentRecords, kPaymentRecords},
        {QStringLiteral("lists"), kLists, kLists},
        {QStringLiteral("requests"), kRequests, kRequests},
        {QStringLiteral("edit"), kEditProfile, kEditProfile},
        {kLogoutTab, kLogOut, {}},
    };
    return table;
}

QString pageTitleOf(const QString &key)
{
    for (const DashboardTab &tab : tabs()) {
        if (tab.key == key)
            return tab.pageTitle;
    }
    return {};
}

QString dataRouteOf(const QString &key)
{
    return QStringLiteral("/account/") + key;
}

const QList<DashboardMenuItem> &menu()
{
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

std::optional<QString> tabOfRoute(const QString &route)
{
    static const QStringList dataRoutes = {
        QStringLiteral("/account/support"), QStringLiteral("/account/transactions"), QStringLiteral("/account/lists"),
        QStringLiteral("/account/requests"), QStringLiteral("/account/edit"),
    };
    if (!dataRoutes.contains(route))
        return std::nullopt;
    return route.mid(route.lastIndexOf(u'/') + 1);
}

} // namespace tessaro::dashboard
