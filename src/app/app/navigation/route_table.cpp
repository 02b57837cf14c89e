/*
 * Holds the application's routes as one fixed table and checks proposed arguments against it.
 * Small builders turn each entry into a Route with its resource URL, its declared arguments and
 * its page or dialog flag. A caller looks a name up with find and hands the route it gets to
 * refusal, which answers a readable reason or nothing. The check judges types by exact match and
 * converts no value, so what passes reaches the caller unchanged.
 */
#include "route_table.h"

#include <QMetaType>

#include <algorithm>

namespace tessaro {

namespace {

using Kind = RouteArgumentKind;

// The path is relative to the module's resource folder and read as Latin-1. Nothing here tests
// that the file exists, so a mistyped path shows only when the component is loaded.
QUrl modulePage(const char *file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Tessaro/%1").arg(QLatin1String(file)));
}

// The name is compared letter for letter with the keys of the argument map, so its case matters.
RouteArgument required(const char *name, Kind kind)
{
    return {QString::fromLatin1(name), kind, true};
}

RouteArgument optional(const char *name, Kind kind)
{
    return {QString::fromLatin1(name), kind, false};
}

// With the default empty list the route accepts no arguments at all: refusal turns down the first
// key it meets.
Route page(const char *name, const char *file, QList<RouteArgument> arguments = {})
{
    return {QString::fromLatin1(name), modulePage(file), std::move(arguments), false};
}

Route dialog(const char *name, const char *file, QList<RouteArgument> arguments = {})
{
    return {QString::fromLatin1(name), modulePage(file), std::move(arguments), true};
}

// Compares the stored type itself instead of asking whether it could convert: the text "5" is no
// Integer, and the integer 1 is no Flag.
bool holdsKind(const QVariant &value, Kind kind)
{
    const QMetaType type = value.metaType();
    switch (kind) {
    case Kind::Text:
        return type == QMetaType::fromType<QString>();
    case Kind::Integer:
        // Only signed int and qint64 pass directly. A double passes when a round trip through
        // qint64 leaves it unchanged: 3.0 becomes 3 and then 3.0 again, while 3.5 becomes 3.0 and
        // is refused. The variant stays a double either way.
        if (type == QMetaType::fromType<int>() || type == QMetaType::fromType<qint64>())
            return true;
        // QML hands whole numbers over as doubles.
        return type == QMetaType::fromType<double>() && value.toDouble() == double(qint64(value.toDouble()));
    case Kind::Flag:
        return type == QMetaType::fromType<bool>();
    case Kind::Object:
        // The type flag lets pointers to any QObject subclass through, and the second test turns
        // down a null pointer, so a required object is there at the moment of the check.
        return (type.flags() & QMetaType::PointerToQObject) && value.value<QObject *>();
    // Even null or undefined counts, so a required Value argument is satisfied once its key is in
    // the map, whatever it holds.
    case Kind::Value:
        return true;
    }
    // Reached only by a number outside the enumerators. With no default case, compilers can warn
    // when a new kind is left out of the switch.
    return false;
}

// Each wording carries its article because it completes the phrase "must be ..." in a refusal.
QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::Text: return QStringLiteral("a text");
    case Kind::Integer: return QStringLiteral("an integer");
    case Kind::Flag: return QStringLiteral("a flag");
    case Kind::Object: return QStringLiteral("an object");
    case Kind::Value: return QStringLiteral("a value");
    }
    return {};
}

} // namespace

RouteTable::RouteTable(QList<Route> routes)
    : m_routes(std::move(routes))
{
}

const RouteTable &RouteTable::standard()
{
    // Built on the first call and kept until the program ends, so references to the table and
    // pointers to its routes can be held for as long. The order of entries matters only if two
    // share a name.
    static const RouteTable table({
        page(routes::kSplash, "features/splash/TvSplashScreen.qml"),
        page(routes::kShell, "features/shell/TvShell.qml"),
        page(routes::kTitle, "features/detail/TvDetailScreen.qml",
             {required("titleId", Kind::Text), optional("item", Kind::Value)}),
        page(routes::kPlayer, "features/player/TvPlayerScreen.qml",
             {required("stream", Kind::Value), optional("contentId", Kind::Value)}),
        page(routes::kArchive, "features/browse/DesktopArchiveScreen.qml",
             {optional("initialFilters", Kind::Value), optional("title", Kind::Text), optional("showBack", Kind::Flag)}),
        page(routes::kArtist, "features/people/DesktopArtistDetailScreen.qml",
             {optional("termId", Kind::Text), optional("name", Kind::Text)}),
        dialog(routes::kEpisodesDialog, "features/detail/DesktopEpisodesDialog.qml",
               {required("seasons", Kind::Value), optional("title", Kind::Text)}),
        page(routes::kEpisodesPicker, "features/detail/TvEpisodesPage.qml",
             {required("seasons", Kind::Value), optional("title", Kind::Text), required("picker", Kind::Object)}),
        page(routes::kHomeTab, "features/home/TvHomeScreen.qml"),
        page(routes::kHistoryTab, "features/history/TvHistoryScreen.qml"),
        page(routes::kWatchlistTab, "features/history/TvWatchlistScreen.qml"),
        page(routes::kPlaceholderTab, "features/shell/PlaceholderTab.qml", {required("title", Kind::Text)}),
        dialog(routes::kExitDialog, "features/shell/TvExitDialog.qml"),
        dialog(routes::kUpdateDialog, "features/shell/TvUpdateDialog.qml", {required("updateState", Kind::Object)}),
        dialog(routes::kPlaceholderDialog, "features/shell/PlaceholderDialog.qml", {required("title", Kind::Text)}),
        dialog(routes::kHistoryActionDialog, "features/history/HistoryActionDialog.qml", {required("title", Kind::Text)}),
        dialog(routes::kHistoryDeleteDialog, "features/history/HistoryDeleteDialog.qml", {required("question", Kind::Value)}),
        page(routes::kSearchTab, "features/browse/TvSearchScreen.qml"),
        dialog(routes::kSearchDialog, "features/browse/DesktopSearchDialog.qml",
               {optional("detailOpener", Kind::Object)}),
        page(routes::kListItems, "features/browse/TvListItemsScreen.qml",
             {required("title", Kind::Text), required("items", Kind::Value)}),
        page(routes::kQueryGrid, "features/browse/TvQueryGridScreen.qml",
             {required("title", Kind::Text), required("loader", Kind::Object)}),
        page(routes::kAccountTab, "features/account/TvAccountScreen.qml",
             {optional("startInQr", Kind::Flag), optional("loggedIn", Kind::Flag), optional("checkingSession", Kind::Flag)}),
        dialog(routes::kPasswordResetDialog, "features/account/PasswordResetDialog.qml",
               {required("resetState", Kind::Object)}),
        page(routes::kDownloadsTab, "features/downloads/DesktopDownloadsScreen.qml"),
        dialog(routes::kDownloadMethodSheet, "features/downloads/DownloadMethodSheet.qml", {optional("subtitle", Kind::Text)}),
        dialog(routes::kDownloadDeleteDialog, "features/downloads/DownloadDeleteDialog.qml", {required("text", Kind::Text)}),
        dialog(routes::kDownloadFolderDialog, "features/downloads/DownloadFolderDialog.qml", {required("path", Kind::Text)}),
        page(routes::kAccountData, "features/account/DesktopAccountDataScreen.qml",
             {required("route", Kind::Text), optional("embedded", Kind::Flag), optional("title", Kind::Text)}),
        dialog(routes::kAccountTicketDialog, "features/account/AccountTicketDialog.qml", {required("ticket", Kind::Value)}),
        dialog(routes::kAccountItemDialog, "features/account/AccountItemDialog.qml", {required("dialogState", Kind::Object)}),
        dialog(routes::kAccountListDialog, "features/account/AccountListDialog.qml",
               {required("pageState", Kind::Object), required("mode", Kind::Integer), required("kind", Kind::Integer)}),
        dialog(routes::kAccountConfirmDialog, "features/account/AccountConfirmDialog.qml",
               {required("title", Kind::Text), required("text", Kind::Text), required("confirmLabel", Kind::Text)}),
        dialog(routes::kAccountAddTitleDialog, "features/account/AccountAddTitleDialog.qml",
               {required("pageState", Kind::Object)}),
        dialog(routes::kSupportTicketDialog, "features/account/SupportTicketDialog.qml",
               {required("dialogState", Kind::Object)}),
        page(routes::kPurchase, "features/purchase/TvPurchaseScreen.qml"),
        dialog(routes::kDiscountDialog, "features/purchase/DiscountDialog.qml", {required("dialogState", Kind::Object)}),
        page(routes::kArtistsTab, "features/people/DesktopArtistsScreen.qml"),
        dialog(routes::kArtistFilterSheet, "features/people/ArtistFilterSheet.qml",
               {required("heading", Kind::Text), required("choices", Kind::Value)}),
        page(routes::kTopChart, "features/charts/DesktopTopChartScreen.qml", {optional("kind", Kind::Text)}),
        dialog(routes::kCategoriesDialog, "features/charts/DesktopCategoriesMenu.qml"),
        page(routes::kFaq, "features/charts/DesktopFaqScreen.qml", {required("faqs", Kind::Object)}),
    });
    return table;
}

// Matches exactly and answers the first hit, so a second route of the same name could never be
// reached. The pointer leads into this table's own list and must not outlive it.
const Route *RouteTable::find(const QString &name) const
{
    for (const Route &route : m_routes) {
        if (route.name == name)
            return &route;
    }
    return nullptr;
}

// Works in two passes, first over the arguments given, then over those declared, and answers the
// first problem only. For the title route, a titleId of int 5 gives "route title: argument titleId
// must be a text, not int"; a map with only a null item passes the first pass and then fails for
// lack of titleId.
std::optional<QString> RouteTable::refusal(const Route &route, const QVariantMap &arguments)
{
    for (auto it = arguments.cbegin(); it != arguments.cend(); ++it) {
        const auto known = std::find_if(route.arguments.cbegin(), route.arguments.cend(),
                                        [&](const RouteArgument &argument) { return argument.name == it.key(); });
        // An unknown key is an error and not ignored, so a slip such as titleID is reported by
        // name.
        if (known == route.arguments.cend())
            return QStringLiteral("route %1 takes no argument %2").arg(route.name, it.key());
        // An absent optional value may come as null or undefined.
        const bool empty = it.value().isNull() || !it.value().isValid();
        // A null for a required argument goes on to the kind check, which refuses it for every
        // kind but Value.
        if (empty && !known->required)
            continue;
        // An undefined value has no type name, hence the fallback word in the message.
        if (!holdsKind(it.value(), known->kind))
            return QStringLiteral("route %1: argument %2 must be %3, not %4")
                .arg(route.name, it.key(), kindName(known->kind),
                     QString::fromLatin1(it.value().metaType().name() ? it.value().metaType().name() : "nothing"));
    }
    for (const RouteArgument &argument : route.arguments) {
        // Presence is enough here, since the first pass has already checked the value of each key
        // in the map.
        if (argument.required && !arguments.contains(argument.name))
            return QStringLiteral("route %1 needs argument %2").arg(route.name, argument.name);
    }
    return std::nullopt;
}

} // namespace tessaro
