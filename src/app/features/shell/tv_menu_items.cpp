/*
 * Defines the menu records, which tie a tab to a label and an icon, and a text key for each tab.
 * Records are built anew on each call and hold no shared state. One tab can appear with different
 * faces: Home has one label and icon in home() and others in the rail's list.
 */
#include "tv_menu_items.h"

#include "shell_texts.h"

namespace tessaro {

QString TvMenuItemSpec::keyOf(Tab tab)
{
    switch (tab) {
    case Tab::Home: return QStringLiteral("home");
    case Tab::Categories: return QStringLiteral("categories");
    case Tab::Artists: return QStringLiteral("artists");
    case Tab::History: return QStringLiteral("history");
    case Tab::Favorites: return QStringLiteral("favorites");
    case Tab::Downloads: return QStringLiteral("downloads");
    case Tab::Search: return QStringLiteral("search");
    case Tab::Account: return QStringLiteral("account");
    case Tab::Qr: return QStringLiteral("qr");
    case Tab::Playset: return QStringLiteral("playset");
    case Tab::Purchase: return QStringLiteral("purchase");
    }
    // Reached only by a value outside the enumerators, which gets an empty key.
    return {};
}

namespace menu {

using Tab = TvMenuItemSpec::Tab;

TvMenuItemSpec home()
{
    return {Tab::Home, shell::kHome, QStringLiteral("assets/tv/ic_home.svg")};
}

TvMenuItemSpec purchase()
{
    return {Tab::Purchase, shell::kPurchase, QStringLiteral("assets/tv/ic_purchase.svg")};
}

TvMenuItemSpec account()
{
    return {Tab::Account, shell::kAccount, QStringLiteral("assets/tv/ic_account.svg")};
}

// Shares the icon of account() and leads to the same route; the Qr tab is what makes the page
// start in its QR form.
TvMenuItemSpec easyLogin()
{
    return {Tab::Qr, shell::kEasyLogin, QStringLiteral("assets/tv/ic_account.svg")};
}

TvMenuItemSpec playset()
{
    return {Tab::Playset, shell::kPlayset, QStringLiteral("assets/icons/ic_panel_playset.svg")};
}

// DesktopRailState::tabs() keeps this order. Account, Qr and Playset are not listed because the
// rail offers them through its separate account and extra entries.
QList<TvMenuItemSpec> railTabs()
{
    return {
        {Tab::Home, shell::kHomePage, QStringLiteral("assets/icons/ic_bottom_home.svg")},
        {Tab::Categories, shell::kArchive, QStringLiteral("assets/icons/ic_bottom_archive.svg")},
        {Tab::Artists, shell::kArtists, QStringLiteral("assets/icons/ic_artists_group.svg")},
        {Tab::History, shell::kPlayHistory, QStringLiteral("assets/tv/ic_history.svg")},
        {Tab::Favorites, shell::kLists, QStringLiteral("assets/icons/ic_panel_lists.svg")},
        {Tab::Downloads, shell::kDownloads, QStringLiteral("assets/icons/ic_bottom_download.svg")},
    };
}

} // namespace menu

} // namespace tessaro
