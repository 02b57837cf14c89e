#include "shell_pages.h"

#include "app/navigation/route_table.h"
#include "shell_texts.h"

#include <QHash>
#include <QObject>

namespace tessaro::shell_pages {

namespace {

ShellPage placeholderTab(const QString &key)
{
    return {QString::fromLatin1(routes::kPlaceholderTab), {{QStringLiteral("title"), key}}};
}

} // namespace

ShellPage tabRoot(const QString &key)
{
    // A key of no screen shows the placeholder with the key.
    static const QHash<QString, ShellPage> table = {
        {QStringLiteral("home"), {QString::fromLatin1(routes::kHomeTab), {}}},
        {QStringLiteral("history"), {QString::fromLatin1(routes::kHistoryTab), {}}},
        {QStringLiteral("favorites"), {QString::fromLatin1(routes::kWatchlistTab), {}}},
        {QStringLiteral("search"), {QString::fromLatin1(routes::kSearchTab), {}}},
        // The archive without filters or title; its back button shows once a page is above it.
        {QStringLiteral("categories"), {QString::fromLatin1(routes::kArchive), {{QStringLiteral("showBack"), true}}}},
        {QStringLiteral("account"), {QString::fromLatin1(routes::kAccountTab), {{QStringLiteral("startInQr"), false}}}},
        {QStringLiteral("qr"), {QString::fromLatin1(routes::kAccountTab), {{QStringLiteral("startInQr"), true}}}},
        {QStringLiteral("downloads"), {QString::fromLatin1(routes::kDownloadsTab), {}}},
        {QStringLiteral("playset"),
         {QString::fromLatin1(routes::kAccountData),
          {{QStringLiteral("route"), QStringLiteral("/account/playset")},
           {QStringLiteral("title"), shell::kPlayset},
           {QStringLiteral("embedded"), false}}}},
        {QStringLiteral("purchase"), {QString::fromLatin1(routes::kPurchase), {}}},
        {QStringLiteral("artists"), {QString::fromLatin1(routes::kArtistsTab), {}}},
    };
    const auto found = table.constFind(key);
    return found != table.constEnd() ? *found : placeholderTab(key);
}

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
