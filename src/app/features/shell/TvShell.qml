import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaro

// The main frame after start-up, the root navigator's route "/tv-shell": the header across the top, the
// rail at the right edge and the content navigator beside it. TvShellState decides; this file lays out
// and forwards.
FocusScope {
    id: shell
    objectName: "tvShell"

    // The shell route never pops on a back request: its state takes exactly one step back.
    Navigator.handlesBack: true
    Navigator.onBackRequested: shellState.onWillPop()

    TvShellState {
        id: shellState
        objectName: "tvShellState"
        services: AppServices
        view: shell
        contentNavigator: navigator
        menuScope: menuScope
    }

    Component.onCompleted: shellState.start()

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        DesktopHeader {
            Layout.fillWidth: true
            backShown: shellState.headerBackShown
            onBack: shellState.headerBack()
            onSearch: shellState.openSearch()
            onCategories: shellState.openCategories()
            onPurchase: shellState.openPurchase()
        }

        // Laid out right to left: the rail first, so it sits at the right edge.
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            // The menu's focus scope: the keyboard focus is in the rail while the menu is open.
            // The layout follows the rail's width a frame late: the rail keeps to the window's edge
            // meanwhile (x is not mirrored) and lies over the content, so a click lands where it shows.
            FocusScope {
                id: menuScope
                objectName: "menuScope"
                z: 1
                Layout.fillHeight: true
                Layout.preferredWidth: rail.width
                TvFocusTraversal.route: true
                TvFocusTraversal.onEdgeReached: direction => shellState.menuEdgeReached(direction)

                DesktopRail {
                    id: rail
                    x: menuScope.width - width
                    height: parent.height
                    currentTab: shellState.currentTab
                    loggedIn: shellState.loggedIn
                    onSelect: item => shellState.navigateFromMenu(item)
                }
            }

            // The content navigator's pages; TvShellState decides every change.
            StackView {
                id: navigator
                objectName: "contentNavigator"
                TvFocusTraversal.route: true
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                focus: true
            }
        }
    }
}
