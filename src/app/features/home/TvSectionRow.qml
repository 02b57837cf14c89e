import QtQuick
import QtQuick.Layouts
import Tessaro

// One home section as a row of poster cards. A window at least 900 wide gets the wide form
// (WideRowForm: cards scaled to the row, paging arrows, see-all pill), a narrower one the TV form
// (cards by the home metrics, staggered entrance, reached by focus).
Item {
    id: row
    objectName: "sectionRow"

    property string title
    property HomeCardModel cards
    property bool landscape: false
    // TvHomeDimens of the home tab.
    property tvHomeDimens dims
    // The row has a see-all pill.
    property bool seeAllShown: false
    // Cards beyond the row's ends may be made; until then the wide form makes only the cards on the
    // screen, so the tab's first frame waits for no more than it shows.
    property bool cardsAhead: true

    // Arrow-left on the first card of the TV form: the shell's menu.
    signal menuRequested()
    // A card was chosen: its title is to open.
    signal itemChosen(var item)
    signal seeAllChosen()

    readonly property bool wide: Window.width >= 900
    readonly property alias rowState: rowState

    implicitHeight: form.item ? (form.item as Item).implicitHeight : 0

    SectionRowState {
        id: rowState
        view: row
        list: row.wide && (form.item as WideRowForm) ? (form.item as WideRowForm).list : null
    }

    Loader {
        id: form
        width: row.width
        sourceComponent: row.wide ? desktopForm : tvForm
    }

    Component {
        id: tvForm

        Column {
            id: tv
            objectName: "tvRowForm"

            readonly property var list: null
            readonly property real cardWidth: row.landscape ? row.dims.landscapeWidth : row.dims.posterWidth
            readonly property real cardHeight: row.landscape ? row.dims.landscapeHeight : row.dims.posterHeight
            readonly property real inset: Math.max(row.dims.sideInset, 28)

            width: row.width

            Item { width: 1; height: 20 }

            Item {
                width: tv.width
                height: 19
                TvEntrance {
                    anchors.left: parent.left
                    anchors.leftMargin: tv.inset
                    delayMs: 0
                    durationMs: Theme.durationEntrance
                    offsetY: 10
                    beginScale: 1
                    Text {
                        objectName: "rowTitle"
                        text: row.title
                        textFormat: Text.PlainText
                        color: Theme.white
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.Bold
                        lineHeightMode: Text.FixedHeight
                        lineHeight: 19
                    }
                }
            }

            Item { width: 1; height: 10 }

            ListView {
                objectName: "rowList"
                width: tv.width
                height: tv.cardHeight + 60
                orientation: ListView.Horizontal
                leftMargin: tv.inset
                rightMargin: tv.inset
                spacing: Theme.spaceM
                keyNavigationEnabled: false
                boundsBehavior: Flickable.StopAtBounds
                model: row.cards

                delegate: TvEntrance {
                    id: entrance
                    required property int index
                    required property var item
                    width: tv.cardWidth
                    height: card.implicitHeight
                    delayMs: 26 * index
                    durationMs: Theme.durationEntrance
                    offsetY: 10 + 2 * Math.min(index, 5)
                    beginScale: 1

                    TvPosterCard {
                        id: card
                        objectName: "rowCard" + entrance.index
                        item: entrance.item
                        cardWidth: tv.cardWidth
                        imageHeight: tv.cardHeight
                        scaled: false
                        scaleFactor: 1
                        showTitle: true
                        titleSize: Theme.fontPosterTitle
                        compact: false
                        selected: false
                        useBackdrop: row.landscape
                        rightToLeft: entrance.LayoutMirroring.enabled
                        autofocus: false
                        leftEdgeHandler: entrance.index === 0 ? () => row.menuRequested() : null
                        selectHandler: () => row.itemChosen(entrance.item)
                    }
                }
            }
        }
    }

    Component {
        id: desktopForm

        // Its bindings reach the row through the Loader, cast: a binding inside a component is
        // compiled only when it names nothing outside it.
        WideRowForm {
            width: parent ? parent.width : 0
            title: parent ? (parent.parent as TvSectionRow).title : ""
            cards: parent ? (parent.parent as TvSectionRow).cards : null
            landscape: parent ? (parent.parent as TvSectionRow).landscape : false
            seeAllShown: parent ? (parent.parent as TvSectionRow).seeAllShown : false
            cardsAhead: parent ? (parent.parent as TvSectionRow).cardsAhead : false
            rowState: parent ? (parent.parent as TvSectionRow).rowState : null
            windowWidth: Window.width
            onItemChosen: item => row.itemChosen(item)
            onSeeAllChosen: row.seeAllChosen()
        }
    }
}
