#include "dashboard_tables.h"

#include "dashboard_texts.h"

#include <QHash>

namespace tessaro::dashboard {

const QList<DashboardTab> &tabs()
{
    static const QList<DashboardTab> table = {
        {kOverviewTab, QStringLiteral("نمای کلی"), {}},
        {kSupportTab, kTickets, QStringLiteral("تیکت‌های شما")},
        {QStringLiteral("transactions"), QStringLiteral("سوابق پرداخت"), QStringLiteral("سوابق پرداخت")},
        {QStringLiteral("lists"), QStringLiteral("لیست‌ها"), QStringLiteral("لیست‌ها")},
        {QStringLiteral("requests"), QStringLiteral("درخواست‌ها"), QStringLiteral("درخواست‌ها")},
        {QStringLiteral("edit"), QStringLiteral("ویرایش اطلاعات"), QStringLiteral("ویرایش اطلاعات")},
        {kLogoutTab, QStringLiteral("خروج از حساب کاربری"), {}},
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
    // The tile titles keep their blanks ("تیکت ها"); only "نشان‌شده" needs its joiner back.
    static const QList<DashboardMenuItem> table = {
        {QStringLiteral("purchase"), QStringLiteral("خرید اشتراک"), QStringLiteral("/purchase"), {}},
        {QStringLiteral("transactions"), QStringLiteral("سوابق خرید"), QStringLiteral("/account/transactions"), {}},
        {QStringLiteral("support"), QStringLiteral("تیکت ها"), QStringLiteral("/account/support"), {}},
        {QStringLiteral("history"), QStringLiteral("سابقه تماشا"), QStringLiteral("/account/history"), {}},
        {QStringLiteral("lists"), QStringLiteral("لیست ها"), QStringLiteral("/account/lists"), {}},
        {QStringLiteral("requests"), QStringLiteral("درخواست ها"), QStringLiteral("/account/requests"), {}},
        {QStringLiteral("edit"), QStringLiteral("ویرایش اطلاعات"), QStringLiteral("/account/edit"), {}},
        {QStringLiteral("playset"), QStringLiteral("تنظیمات پخش آنلاین"), QStringLiteral("/account/playset"), {}},
        {QStringLiteral("bookmarks"), QStringLiteral("نشان‌شده"), QStringLiteral("/account/bookmarks"), {}},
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
