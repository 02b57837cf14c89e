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

    // A tab visit makes one page, here alone: a binding on the loader beside this would make a second
    // page (and a second read) whenever it ran first. The page takes its tab's route and title when it
    // is made, so the page being replaced never turns into the next tab's. The change handler may run
    // for the first tab while the dashboard is made, and completion asks again: each tab shows once.
    property int shownTab: -1
    function showTabPage() {
        if (shownTab === currentTab)
            return
        shownTab = currentTab
        pageLoader.active = false
        pageLoader.route = dashState.pageRoute
        pageLoader.title = dashState.pageTitle
        pageLoader.active = dashState.body === AccountDashboardState.DataPage
    }
    onCurrentTabChanged: showTabPage()
    Component.onCompleted: showTabPage()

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
                // The shown tab's, set with each new page.
                property string route
                property string title
                height: item ? Math.max(item.implicitHeight, scroller.height - profileBar.height - 72) : 0
                active: false
                sourceComponent: dataPage
            }
        }
    }

    Component {
        id: dataPage
        DesktopAccountDataScreen {
            services: AppServices
            route: pageLoader.route
            title: pageLoader.title
            embedded: true
        }
    }
}
