/*
 * Translates menu tabs and shell dialogs into a ShellPage, a route name with a map of arguments.
 * Nothing is opened here; the caller gets a description to show. The argument names are plain
 * strings, so the compiler does not check them against the view that receives them.
 */
#include "shell_pages.h"

#include "app/navigation/route_table.h"
#include "shell_texts.h"

#include <QObject>

namespace tessaro::shell_pages {

ShellPage tabRoot(TvMenuItemSpec::Tab tab)
{
    using Tab = TvMenuItemSpec::Tab;
    const auto page = [](const char *route, QVariantMap arguments = {}) {
        return ShellPage{QString::fromLatin1(route), std::move(arguments)};
    };
    switch (tab) {
    case Tab::Home: return page(routes::kHomeTab);
    case Tab::History: return page(routes::kHistoryTab);
    case Tab::Favorites: return page(routes::kWatchlistTab);
    case Tab::Search: return page(routes::kSearchTab);
    // The archive without filters or title; its back button shows once a page is above it.
    case Tab::Categories: return page(routes::kArchive, {{QStringLiteral("showBack"), true}});
    // Account and Qr share one route; only startInQr tells them apart.
    case Tab::Account: return page(routes::kAccountTab, {{QStringLiteral("startInQr"), false}});
    case Tab::Qr: return page(routes::kAccountTab, {{QStringLiteral("startInQr"), true}});
    case Tab::Downloads: return page(routes::kDownloadsTab);
    // The page shown is the account data route; the inner "route" value is an argument telling it
    // what to present.
    case Tab::Playset:
        return page(routes::kAccountData, {{QStringLiteral("route"), QStringLiteral("/account/playset")},
                                           {QStringLiteral("title"), shell::kPlayset},
                                           {QStringLiteral("embedded"), false}});
    case Tab::Purchase: return page(routes::kPurchase);
    case Tab::Artists: return page(routes::kArtistsTab);
    }
    // Reached only by a value outside the enumerators. The switch has no default label, so
    // compilers can warn when a new tab is left out.
    return page(routes::kHomeTab);
}

// The QVariant carries the bare pointer without owning it, so the opener must stay alive as long
// as the dialog uses it.
ShellPage searchDialog(QObject *detailOpener)
{
    return {QString::fromLatin1(routes::kSearchDialog), {{QStringLiteral("detailOpener"), QVariant::fromValue(detailOpener)}}};
}

ShellPage categoriesDialog()
{
    return {QString::fromLatin1(routes::kCategoriesDialog), {}};
}

ShellPage exitDialog()
{
    return {QString::fromLatin1(routes::kExitDialog), {}};
}

ShellPage updateDialog(QObject *dialogState)
{
    return {QString::fromLatin1(routes::kUpdateDialog), {{QStringLiteral("updateState"), QVariant::fromValue(dialogState)}}};
}

} // namespace tessaro::shell_pages
