#include "shell_pages.h"

#include <QHash>
#include <QObject>

namespace tessaro::shell_pages {

namespace {

QUrl modulePage(const char *file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Tessaro/features/%1").arg(QLatin1String(file)));
}

ShellPage placeholderTab(const QString &key)
{
    return {modulePage("shell/PlaceholderTab.qml"), {{QStringLiteral("title"), key}}, {}};
}

} // namespace

ShellPage tabRoot(const QString &key)
{
    // Tabs whose screens are not built yet are absent and show the placeholder with their key: account,
    // qr (the account screen started in QR mode), search, categories (the archive without filters or
    // title, showBack true), artists, downloads, playset (the account data screen of "/account/playset"
    // titled "تنظیمات پخش", not embedded) and purchase.
    static const QHash<QString, ShellPage> table = {
        {QStringLiteral("home"), {modulePage("home/TvHomeScreen.qml"), {}, {}}},
        {QStringLiteral("history"), {modulePage("history/TvHistoryScreen.qml"), {}, {}}},
        {QStringLiteral("favorites"), {modulePage("history/TvWatchlistScreen.qml"), {}, {}}},
    };
    const auto found = table.constFind(key);
    return found != table.constEnd() ? *found : placeholderTab(key);
}

ShellPage detail(const QString &titleId, const QVariant &item)
{
    return {modulePage("detail/TvDetailScreen.qml"), {{QStringLiteral("titleId"), titleId}, {QStringLiteral("item"), item}}, {}};
}

ShellPage searchDialog()
{
    return {modulePage("shell/PlaceholderDialog.qml"), {{QStringLiteral("title"), QStringLiteral("search")}}, {}};
}

ShellPage categoriesDialog()
{
    return {modulePage("shell/PlaceholderDialog.qml"), {{QStringLiteral("title"), QStringLiteral("categories")}}, {}};
}

ShellPage exitDialog()
{
    return {modulePage("shell/TvExitDialog.qml"), {}, {}};
}

ShellPage updateDialog(QObject *dialogState)
{
    return {modulePage("shell/TvUpdateDialog.qml"), {{QStringLiteral("updateState"), QVariant::fromValue(dialogState)}}, {}};
}

} // namespace tessaro::shell_pages
