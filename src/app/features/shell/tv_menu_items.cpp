#include "tv_menu_items.h"

namespace tessaro::menu {

TvMenuItemSpec home()
{
    return {QStringLiteral("home"), QStringLiteral("خانه"), QStringLiteral("assets/tv/ic_home.svg")};
}

TvMenuItemSpec purchase()
{
    return {QStringLiteral("purchase"), QStringLiteral("خرید"), QStringLiteral("assets/tv/ic_purchase.svg")};
}

TvMenuItemSpec account()
{
    return {QStringLiteral("account"), QStringLiteral("حساب"), QStringLiteral("assets/tv/ic_account.svg")};
}

TvMenuItemSpec easyLogin()
{
    return {QStringLiteral("qr"), QStringLiteral("ورود آسان"), QStringLiteral("assets/tv/ic_account.svg")};
}

TvMenuItemSpec playset()
{
    return {QStringLiteral("playset"), QStringLiteral("تنظیمات پخش"), QStringLiteral("assets/icons/ic_panel_playset.svg")};
}

QList<TvMenuItemSpec> railTabs()
{
    return {
        {QStringLiteral("home"), QStringLiteral("صفحه اصلی"), QStringLiteral("assets/icons/ic_bottom_home.svg")},
        {QStringLiteral("categories"), QStringLiteral("آرشیو"), QStringLiteral("assets/icons/ic_bottom_archive.svg")},
        {QStringLiteral("artists"), QStringLiteral("هنرمندان"), QStringLiteral("assets/icons/ic_artists_group.svg")},
        {QStringLiteral("history"), QStringLiteral("سابقه پخش"), QStringLiteral("assets/tv/ic_history.svg")},
        {QStringLiteral("favorites"), QStringLiteral("لیست ها"), QStringLiteral("assets/icons/ic_panel_lists.svg")},
        {QStringLiteral("downloads"), QStringLiteral("دانلودها"), QStringLiteral("assets/icons/ic_bottom_download.svg")},
    };
}

} // namespace tessaro::menu
