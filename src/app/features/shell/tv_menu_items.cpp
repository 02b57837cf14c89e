#include "tv_menu_items.h"

#include "shell_texts.h"

namespace tessaro::menu {

TvMenuItemSpec home()
{
    return {QStringLiteral("home"), shell::kHome, QStringLiteral("assets/tv/ic_home.svg")};
}

TvMenuItemSpec purchase()
{
    return {QStringLiteral("purchase"), shell::kPurchase, QStringLiteral("assets/tv/ic_purchase.svg")};
}

TvMenuItemSpec account()
{
    return {QStringLiteral("account"), shell::kAccount, QStringLiteral("assets/tv/ic_account.svg")};
}

TvMenuItemSpec easyLogin()
{
    return {QStringLiteral("qr"), shell::kEasyLogin, QStringLiteral("assets/tv/ic_account.svg")};
}

TvMenuItemSpec playset()
{
    return {QStringLiteral("playset"), shell::kPlayset, QStringLiteral("assets/icons/ic_panel_playset.svg")};
}

QList<TvMenuItemSpec> railTabs()
{
    return {
        {QStringLiteral("home"), shell::kHomePage, QStringLiteral("assets/icons/ic_bottom_home.svg")},
        {QStringLiteral("categories"), shell::kArchive, QStringLiteral("assets/icons/ic_bottom_archive.svg")},
        {QStringLiteral("artists"), shell::kArtists, QStringLiteral("assets/icons/ic_artists_group.svg")},
        {QStringLiteral("history"), shell::kPlayHistory, QStringLiteral("assets/tv/ic_history.svg")},
        {QStringLiteral("favorites"), shell::kLists, QStringLiteral("assets/icons/ic_panel_lists.svg")},
        {QStringLiteral("downloads"), shell::kDownloads, QStringLiteral("assets/icons/ic_bottom_download.svg")},
    };
}

} // namespace tessaro::menu
