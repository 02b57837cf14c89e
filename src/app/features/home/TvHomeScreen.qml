import QtQuick
import QtQuick.Controls
import Tessaro

// The home tab's root view: the hero, the promo banner and the section rows as one vertical list; the
// skeleton while the home page loads, and a message with a retry button when it did not come.
FocusScope {
    id: screen
    objectName: "tvHomeScreen"
    // Hands the focus to the shell's menu (arrow-left on the first card of a list at its start).
    signal openMenu()
    // Puts `page` (a Component or a QML file URL) on the content navigator above the tab; `key` may be null.
    signal pushPage(var page, var key)

    readonly property alias homeState: homeState
    // The layout metrics of the space given to the tab, shared by the skeleton, the hero and every row.
    readonly property var dims: TvHomeDimens.from(Qt.size(width, height), Screen.devicePixelRatio)
    // The archive asked for last, read by the page made from archivePage.
    property var pendingArchive: null

    TvFocusTraversal.route: true

    TvHomeScreenState {
        id: homeState
        provider: RepositoryProvider
    }

    Component.onCompleted: homeState.load()

    Rectangle {
        anchors.fill: parent
        color: "#FF000000"
    }

    Loader {
        anchors.fill: parent
        active: homeState.loading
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
        // Rows below the screen exist already, so arrow-down finds them.
        cacheBuffer: Math.max(height, 320)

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
                    openMenu: () => screen.openMenu()
                    openItem: item => screen.openItem(item)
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
                    openMenu: () => screen.openMenu()
                    openItem: item => screen.openItem(item)
                    seeAll: entry.seeAll ? () => screen.openArchive(entry.index) : null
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
            color: "white"
            font.family: "IRANSansX"
            font.pixelSize: 18
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
        }

        Loader {
            width: parent.width
            active: homeState.failed
            sourceComponent: HomeRetryButton {
                onPressed: homeState.load()
            }
        }
    }

    Component {
        id: archivePage
        HomeArchivePlaceholder {
            Component.onCompleted: {
                initialFilters = screen.pendingArchive.filters
                title = screen.pendingArchive.title
                showBack = false
            }
        }
    }

    // The title page, pushed with the standard page transition on the navigator nearest above the tab.
    function openItem(item) {
        const navigator = nearestNavigator()
        if (navigator)
            navigator.push(Qt.resolvedUrl("../detail/TvDetailScreen.qml").toString(), {titleId: item.id})
    }

    // The archive of a row, filtered by the row's archive link, handed to the shell without a key.
    function openArchive(entryIndex) {
        pendingArchive = {
            filters: homeState.archiveFiltersAt(entryIndex),
            title: homeState.archiveTitleAt(entryIndex)
        }
        screen.pushPage(archivePage, null)
    }

    function nearestNavigator() {
        for (let at = screen.parent; at; at = at.parent) {
            if (at instanceof StackView)
                return at
        }
        return null
    }
}
