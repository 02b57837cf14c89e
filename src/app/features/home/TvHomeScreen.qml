import QtQuick
import QtQuick.Controls
import Tessaro

// The home tab's root view: the hero, the promo banner and the section rows as one vertical list; the
// skeleton while the home page loads, and a message with a retry button when it did not come.
FocusScope {
    id: screen
    objectName: "tvHomeScreen"
    readonly property alias homeState: homeState
    // The layout metrics of the space given to the tab, shared by the skeleton, the hero and every row.
    readonly property tvHomeDimens dims: TvHomeDimens.fromWidth(width, Screen.devicePixelRatio)

    TvFocusTraversal.route: true

    TvHomeScreenState {
        id: homeState
        services: AppServices
        navigator: screen.Navigator.navigator
        view: screen
    }

    Component.onCompleted: homeState.load()

    Rectangle {
        anchors.fill: parent
        color: Theme.black
    }

    Loader {
        anchors.fill: parent
        active: homeState.loading
        // Begun and dropped unseen when the page is at hand already.
        asynchronous: true
        sourceComponent: HomeSkeleton {}
    }

    ListView {
        id: list
        objectName: "homeList"
        anchors.fill: parent
        visible: homeState.showing
        model: homeState.entries
        keyNavigationEnabled: false
        boundsBehavior: Flickable.StopAtBounds
        // Rows below the screen exist already, so arrow-down finds them; they are made once the
        // visible ones are on the screen.
        cacheBuffer: homeState.rowsAhead ? Math.max(height, 320) : 0

        // The delegate and the views in it reach the tab and the entry by casts, not by ids: the QML
        // compiler compiles a binding inside a component only when it names nothing outside it.
        delegate: HomeEntry {
            id: entry
            width: ListView.view.width
            dims: (ListView.view.parent as TvHomeScreen).dims
            rowsAhead: (ListView.view.parent as TvHomeScreen).homeState.rowsAhead
            // Until rows ahead are let, the list makes its entries downward from the first, so an entry
            // being made, and not placed yet, starts where the one before it ends.
            viewBottom: {
                if (rowsAhead)
                    return Infinity
                const before = index > 0 ? ListView.view.itemAtIndex(index - 1) : null
                return ListView.view.contentY + ListView.view.height - (before ? before.y + before.height : y)
            }
            // Named by the other kinds: HomeEntryModel.Row reads as Qt Quick's Row to the compiler.
            sourceComponent: kind === HomeEntryModel.Hero ? heroEntry
                           : kind === HomeEntryModel.Promo ? promoEntry
                           : kind === HomeEntryModel.Empty ? null : rowEntry

            Component {
                id: heroEntry
                TvHeroSection {
                    // A torn-down entry's view has no parent; any metrics do.
                    width: parent ? parent.width : 0
                    cards: parent ? (parent as HomeEntry).cards : null
                    dims: parent ? (parent as HomeEntry).dims : TvHomeDimens.fromWidth(0, 1)
                    onMenuRequested: homeState.openMenu()
                    onItemChosen: item => homeState.openItem(item)
                }
            }
            Component {
                id: promoEntry
                DesktopDownloadBanner {
                    width: parent ? parent.width : 0
                    text: parent ? (parent as HomeEntry).promoText : ""
                }
            }
            Component {
                id: rowEntry
                TvSectionRow {
                    width: parent ? parent.width : 0
                    title: parent ? (parent as HomeEntry).title : ""
                    cards: parent ? (parent as HomeEntry).cards : null
                    landscape: parent ? (parent as HomeEntry).landscape : false
                    dims: parent ? (parent as HomeEntry).dims : TvHomeDimens.fromWidth(0, 1)
                    seeAllShown: parent ? (parent as HomeEntry).seeAll : false
                    cardsAhead: parent ? (parent as HomeEntry).rowsAhead : false
                    viewBottom: parent ? (parent as HomeEntry).viewBottom : Infinity
                    onMenuRequested: homeState.openMenu()
                    onItemChosen: item => homeState.openItem(item)
                    onSeeAllChosen: homeState.openArchive(entry.index)
                }
            }
        }
    }

    // Made only for a failed load: its message's font would be one more to load on the way to the first
    // rows.
    Loader {
        anchors.centerIn: parent
        width: parent.width
        active: homeState.failed
        sourceComponent: Column {
            objectName: "homeFailed"
            spacing: Theme.spaceXl

            Text {
                objectName: "homeMessage"
                width: parent.width
                text: homeState.message
                textFormat: Text.PlainText
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitleSmall
                font.weight: Theme.weightMedium
                horizontalAlignment: Text.AlignHCenter
            }

            HomeRetryButton {
                width: parent.width
                label: HomeTexts.retry
                onPressed: homeState.load()
            }
        }
    }
}
