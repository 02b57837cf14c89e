#pragma once

#include "core/models/dashboard_menu_item.h"
#include "dashboard_tab.h"

#include <QList>
#include <QString>

#include <optional>

namespace tessaro::dashboard {

using dashboard_tab::Tab;

// One button of the tab strip. `key` names its button and a data tab's route; `pageTitle` heads the
// embedded data page of a data tab.
struct DashboardTab {
    Tab tab;
    QString key;
    QString label;
    QString pageTitle;
};

// The seven tabs in the strip's order, right to left.
const QList<DashboardTab> &tabs();
// The row of `tab`, or none for a value outside the table.
const DashboardTab *tabEntry(Tab tab);
// The title of the data page embedded for `tab`; empty for the overview and the logout.
QString pageTitleOf(Tab tab);
// "/account/" + the tab's key.
QString dataRouteOf(Tab tab);

// The nine menu tiles, in order; their icon field is empty, the asset comes from iconForMenu.
const QList<DashboardMenuItem> &menu();
// The icon asset of a tile; the notification bell for a key outside the table, history included.
QString iconForMenu(const QString &key);

// The dashboard tab a route selects: the one of the five data routes; none otherwise.
std::optional<Tab> tabOfRoute(const QString &route);

} // namespace tessaro::dashboard
