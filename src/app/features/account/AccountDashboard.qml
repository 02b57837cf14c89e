import QtQuick
import QtQuick.Controls
import Tessaro

// The account dashboard: the profile bar with its tabs and, under it, the overview or the data page of
// the selected tab. Every tab switch builds that page afresh.
FocusScope {
    id: dashboard
    objectName: "accountDashboard"

    required property TvAccountScreenState accountState
    readonly property alias dashboardState: dashState
    readonly property int currentTab: dashState.currentTab

    function focusFirst() {
        profileBar.focusCurrentTab()
    }

    AccountDashboardState {
        id: dashState
        services: AppServices
        accountState: dashboard.accountState
    }

    onCurrentTabChanged: {
        pageLoader.active = false
        pageLoader.active = dashState.body === AccountDashboardState.DataPage
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            x: 24
            y: 24
            width: scroller.width - 48
            spacing: Theme.space3xl

            DashboardProfileBar {
                id: profileBar
                width: parent.width
                focus: true
                dashboardState: dashState
            }

            DashboardOverview {
                width: parent.width
                visible: dashState.body === AccountDashboardState.Overview
                dashboardState: dashState
            }

            Loader {
                id: pageLoader
                objectName: "dashboardPageLoader"
                width: parent.width
                height: item ? Math.max(item.implicitHeight, scroller.height - profileBar.height - 72) : 0
                active: dashState.body === AccountDashboardState.DataPage
                sourceComponent: dataPage
            }
        }
    }

    Component {
        id: dataPage
        DesktopAccountDataScreen {
            services: AppServices
            route: dashState.pageRoute
            title: dashState.pageTitle
            embedded: true
        }
    }
}
