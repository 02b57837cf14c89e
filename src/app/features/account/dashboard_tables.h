#pragma once

#include "core/models/dashboard_menu_item.h"

#include <QList>
#include <QString>

#include <optional>

namespace tessaro::dashboard {

inline const QString kOverviewTab = QStringLiteral("overview");
inline const QString kSupportTab = QStringLiteral("support");
inline const QString kLogoutTab = QStringLiteral("logout");

// One button of the tab strip; `pageTitle` heads the embedded data page of a data tab.
struct DashboardTab {
    QString key;
    QString label;
    QString pageTitle;
};

// The seven tabs in the strip's order, right to left.
const QList<DashboardTab> &tabs();
// The title of the data page embedded for `key`; empty for a key outside the table.
QString pageTitleOf(const QString &key);
// "/account/" + key.
QString dataRouteOf(const QString &key);

// The nine menu tiles, in order; their icon field is empty, the asset comes from iconForMenu.
const QList<DashboardMenuItem> &menu();
// The icon asset of a tile; the notification bell for a key outside the table, history included.
QString iconForMenu(const QString &key);

// The dashboard tab a route selects: the last path segment of the five data routes; none otherwise.
std::optional<QString> tabOfRoute(const QString &route);

} // namespace tessaro::dashboard
