#pragma once

#include <QObject>
#include <qqmlregistration.h>

namespace tessaro::dashboard_tab {
Q_NAMESPACE
QML_NAMED_ELEMENT(DashboardTab)

// The buttons of the dashboard's tab strip, in its order, right to left. The dashboard decides which
// one is selected; the account tab's state keeps it, as it outlives the dashboard.
enum class Tab { Overview, Support, Transactions, Lists, Requests, Edit, Logout };
Q_ENUM_NS(Tab)

} // namespace tessaro::dashboard_tab
