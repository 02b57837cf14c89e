import QtQuick
import Tessaro

// A paged grid of titles from a loader under a heading; the next page is asked for near the end.
FocusScope {
    id: screen
    objectName: "tvQueryGridScreen"

    property string title
    // A GridPageLoader.
    property var loader: null
    readonly property alias gridState: gridState

    TvFocusTraversal.route: true

    TvQueryGridScreenState {
        id: gridState
        services: AppServices
        loader: screen.loader
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.black
    }

    GridHeader {
        id: heading
        x: 28
        y: 20
        width: parent.width - 56
        text: screen.title
    }

    Item {
        id: body
        anchors.fill: parent
        anchors.topMargin: heading.y + heading.height + Theme.spaceM

        Text {
            objectName: "queryGridError"
            anchors.centerIn: parent
            visible: gridState.error !== "" && gridState.items.count === 0
            text: gridState.error
            textFormat: Text.PlainText
            color: Theme.errorText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLead
        }

        GridView {
            id: view
            objectName: "queryGridView"
            readonly property real pad: PosterGridGeometry.gridPad(Window.width)
            readonly property var geometry: PosterGridGeometry.layout(Window.width, false, 0)
            visible: !(gridState.error !== "" && gridState.items.count === 0)
            x: pad
            width: body.width - 2 * pad
            height: body.height
            clip: true
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            layoutDirection: Qt.RightToLeft
            cellWidth: Math.floor(width / geometry.columns)
            cellHeight: (cellWidth - 12) / geometry.aspect + 12
            model: gridState.items
            onContentYChanged: gridState.onScroll(contentY - originY, Math.max(0, contentHeight - height))
            // The six placeholder tiles of the page on its way.
            footer: Flow {
                objectName: "queryGridPlaceholders"
                width: view.width
                visible: gridState.loading
                height: visible ? childrenRect.height : 0
                Repeater {
                    model: gridState.loading ? 6 : 0
                    delegate: Item {
                        width: view.cellWidth
                        height: view.cellHeight
                        Rectangle {
                            x: 6; y: 6
                            width: parent.width - 12
                            height: parent.height - 12
                            color: Theme.cardFill
                        }
                    }
                }
            }

            delegate: Item {
                id: cell
                required property int index
                required property var item
                required property string title
                required property string posterUrl
                width: view.cellWidth
                height: view.cellHeight
                z: poster.active ? 1 : 0

                GridPoster {
                    id: poster
                    objectName: "gridPoster" + cell.index
                    x: 6; y: 6
                    width: cell.width - 12
                    height: cell.height - 12
                    title: cell.title
                    posterUrl: cell.posterUrl
                    onChosen: GridTileOpener.openTitle(screen.Navigator.navigator, cell.item)
                }
            }
        }
    }
}
