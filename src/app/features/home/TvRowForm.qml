import QtQuick
import Tessaro

// The TV form of a section row: cards by the home metrics, a staggered entrance, reached by focus.
// Its cards read the form through their list, cast to this type, so their bindings are compiled (an
// Item at the root: the compiler casts to no QML type built on a positioner).
Item {
    id: tv
    objectName: "tvRowForm"

    property string title
    property HomeCardModel cards
    property bool landscape: false
    property tvHomeDimens dims
    // Arrow-left on the first card: the shell's menu.
    signal menuRequested()
    signal itemChosen(var item)

    readonly property real cardWidth: landscape ? dims.landscapeWidth : dims.posterWidth
    readonly property real cardHeight: landscape ? dims.landscapeHeight : dims.posterHeight
    readonly property real inset: Math.max(dims.sideInset, 28)

    implicitHeight: lines.implicitHeight

    Column {
        id: lines
        width: tv.width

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
                    text: tv.title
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
            model: tv.cards

            delegate: TvEntrance {
                id: entrance
                required property int index
                required property var item
                // The list's column, the form.
                readonly property real imageHeight: (ListView.view.parent.parent as TvRowForm).cardHeight
                readonly property bool landscape: (ListView.view.parent.parent as TvRowForm).landscape
                width: (ListView.view.parent.parent as TvRowForm).cardWidth
                height: card.implicitHeight
                delayMs: 26 * index
                durationMs: Theme.durationEntrance
                offsetY: 10 + 2 * Math.min(index, 5)
                beginScale: 1

                TvPosterCard {
                    id: card
                    objectName: "rowCard" + entrance.index
                    item: entrance.item
                    cardWidth: entrance.width
                    imageHeight: entrance.imageHeight
                    scaled: false
                    scaleFactor: 1
                    showTitle: true
                    titleSize: Theme.fontPosterTitle
                    compact: false
                    selected: false
                    useBackdrop: entrance.landscape
                    rightToLeft: entrance.LayoutMirroring.enabled
                    autofocus: false
                    leftEdgeHandler: entrance.index === 0 ? () => tv.menuRequested() : null
                    selectHandler: () => tv.itemChosen(entrance.item)
                }
            }
        }
    }
}
