#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <optional>

namespace tessaro {

// What an argument of a route must hold. Value takes anything, records and lists included; Object a
// QObject (a state or an answer object made in C++).
enum class RouteArgumentKind { Text, Integer, Flag, Value, Object };

struct RouteArgument {
    QString name;
    RouteArgumentKind kind = RouteArgumentKind::Value;
    bool required = false;
};

// A page or a dialog the navigators can open: its QML file in the App module and the arguments it is
// made with.
struct Route {
    QString name;
    QUrl component;
    QList<RouteArgument> arguments;
    // Shown above every route (a Popup) rather than pushed as a page.
    bool dialog = false;
};

// Every route of the application, by name. Views and state classes open pages by these names only.
class RouteTable {
public:
    // The application's routes.
    [[nodiscard]] static const RouteTable &standard();

    explicit RouteTable(QList<Route> routes);

    [[nodiscard]] const Route *find(const QString &name) const;
    [[nodiscard]] const QList<Route> &routes() const { return m_routes; }

    // Why `arguments` cannot open `route` (an unknown or missing argument, a value of the wrong kind),
    // or none when they can.
    [[nodiscard]] static std::optional<QString> refusal(const Route &route, const QVariantMap &arguments);

private:
    QList<Route> m_routes;
};

namespace routes {
// The first route of the root navigator and the one it is replaced with when the splash is done.
inline constexpr auto kSplash = "/";
inline constexpr auto kShell = "/tv-shell";
inline constexpr auto kTitle = "title";
inline constexpr auto kPlayer = "player";
inline constexpr auto kArchive = "archive";
inline constexpr auto kArtist = "artist";
inline constexpr auto kEpisodesDialog = "episodesDialog";
inline constexpr auto kHomeTab = "homeTab";
inline constexpr auto kHistoryTab = "historyTab";
inline constexpr auto kWatchlistTab = "watchlistTab";
inline constexpr auto kPlaceholderTab = "placeholderTab";
inline constexpr auto kExitDialog = "exitDialog";
inline constexpr auto kUpdateDialog = "updateDialog";
inline constexpr auto kPlaceholderDialog = "placeholderDialog";
inline constexpr auto kHistoryActionDialog = "historyActionDialog";
inline constexpr auto kHistoryDeleteDialog = "historyDeleteDialog";
inline constexpr auto kSearchTab = "searchTab";
inline constexpr auto kSearchDialog = "searchDialog";
inline constexpr auto kListItems = "listItems";
inline constexpr auto kQueryGrid = "queryGrid";
inline constexpr auto kAccountTab = "accountTab";
inline constexpr auto kPasswordResetDialog = "passwordResetDialog";
inline constexpr auto kDownloadsTab = "downloadsTab";
inline constexpr auto kDownloadMethodSheet = "downloadMethodSheet";
inline constexpr auto kDownloadDeleteDialog = "downloadDeleteDialog";
inline constexpr auto kDownloadFolderDialog = "downloadFolderDialog";
inline constexpr auto kAccountData = "accountData";
inline constexpr auto kAccountTicketDialog = "accountTicketDialog";
inline constexpr auto kAccountItemDialog = "accountItemDialog";
inline constexpr auto kAccountListDialog = "accountListDialog";
inline constexpr auto kAccountConfirmDialog = "accountConfirmDialog";
inline constexpr auto kAccountAddTitleDialog = "accountAddTitleDialog";
inline constexpr auto kSupportTicketDialog = "supportTicketDialog";
inline constexpr auto kEpisodesPicker = "episodesPicker";
inline constexpr auto kPurchase = "purchase";
inline constexpr auto kDiscountDialog = "discountDialog";
inline constexpr auto kArtistsTab = "artistsTab";
inline constexpr auto kArtistFilterSheet = "artistFilterSheet";
inline constexpr auto kTopChart = "topChart";
inline constexpr auto kCategoriesDialog = "categoriesDialog";
inline constexpr auto kFaq = "faq";
} // namespace routes

} // namespace tessaro
