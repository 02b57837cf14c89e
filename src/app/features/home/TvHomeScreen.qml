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
    readonly property var dims: TvHomeDimens.from(Qt.size(width, height), Screen.devicePixelRatio)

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
        sourceComponent: HomeSkeleton { dims: screen.dims }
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

        delegate: Loader {
            id: entry
            required property int index
            required property int kind
            required property string title
            required property HomeCardModel cards
            required property bool landscape
            required property bool seeAll
            required property string promoText

            width: ListView.view.width
            sourceComponent: {
                switch (kind) {
                case HomeEntryModel.Hero: return heroEntry
                case HomeEntryModel.Promo: return promoEntry
                case HomeEntryModel.Row: return rowEntry
                default: return null
                }
            }

            Component {
                id: heroEntry
                TvHeroSection {
                    width: entry.width
                    cards: entry.cards
                    dims: screen.dims
                    onMenuRequested: homeState.openMenu()
                    onItemChosen: item => homeState.openItem(item)
                }
            }
            Component {
                id: promoEntry
                DesktopDownloadBanner {
                    width: entry.width
                    text: entry.promoText
                }
            }
            Component {
                id: rowEntry
                TvSectionRow {
                    width: entry.width
                    title: entry.title
                    cards: entry.cards
                    landscape: entry.landscape
                    dims: screen.dims
                    seeAllShown: entry.seeAll
                    cardsAhead: homeState.rowsAhead
                    onMenuRequested: homeState.openMenu()
                    onItemChosen: item => homeState.openItem(item)
                    onSeeAllChosen: homeState.openArchive(entry.index)
                }
            }
        }
    }

    Column {
        objectName: "homeFailed"
        visible: homeState.failed
        anchors.centerIn: parent
        width: parent.width
        spacing: 16

        Text {
            objectName: "homeMessage"
            width: parent.width
            text: homeState.message
            textFormat: Text.PlainText
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
        }

        Loader {
            width: parent.width
            active: homeState.failed
            sourceComponent: HomeRetryButton {
                label: HomeTexts.retry
                onPressed: homeState.load()
            }
        }
    }
}
