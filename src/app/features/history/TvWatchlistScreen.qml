import QtQuick
import QtQuick.Controls
import Tessaro

// The watchlist tab: the bookmarked titles as a grid of posters under the heading. A card opens the
// title's page on the nearest navigator; the grid loads again when that page closes and on a pull
// past its top.
FocusScope {
    id: screen
    objectName: "tvWatchlistScreen"

    readonly property alias watchlistState: watchlistState
    // How far past its top the grid must be pulled to load again.
    readonly property real pullDistance: 64

    TvFocusTraversal.route: true

    TvWatchlistScreenState {
        id: watchlistState
        services: AppServices
        navigator: screen.Navigator.navigator
    }

    Component.onCompleted: watchlistState.load()

    Rectangle {
        anchors.fill: parent
        color: Theme.black
    }

    Text {
        id: heading
        objectName: "watchlistHeading"
        x: 28
        y: 20
        width: parent.width - 56
        text: HistoryTexts.watchlistHeading
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        color: Theme.white
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontTitle
        font.weight: Font.Bold
        lineHeightMode: Text.FixedHeight
        lineHeight: 19
    }

    Item {
        id: area
        anchors.fill: parent
        anchors.topMargin: heading.y + heading.height + Theme.space2xs

        LoadingSpinner {
            objectName: "watchlistLoading"
            visible: !watchlistState.loaded
            anchors.centerIn: parent
            color: Theme.gold
        }

        Text {
            objectName: "watchlistEmpty"
            visible: watchlistState.empty
            anchors.centerIn: parent
            text: HistoryTexts.watchlistEmpty
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBodyLarge
        }

        Flickable {
            id: grid
            objectName: "watchlistGrid"
            readonly property var metrics: HistoryTabMetrics.watchlistGrid(width - 56)
            visible: watchlistState.loaded && !watchlistState.empty
            anchors.fill: parent
            clip: true
            // Pull-to-refresh: the grid can be dragged past its top.
            boundsBehavior: Flickable.DragOverBounds
            contentWidth: width
            contentHeight: cells.height + 56

            onDragEnded: {
                if (contentY < -screen.pullDistance)
                    watchlistState.refresh()
            }

            // The last column's gap hangs past the end; half a pixel more at the start keeps rounding
            // from dropping a column.
            PageGridView {
                id: cells
                x: 27.5
                y: 28
                width: grid.width - 56 + 12.5
                height: Math.max(0, implicitHeight - 12)
                cellWidth: grid.metrics.cellWidth + 12
                cellHeight: grid.metrics.cellHeight + 12
                model: watchlistState.items

                delegate: Item {
                    id: cell
                    required property int index
                    required property string titleId
                    required property string title
                    required property string posterUrl

                    width: grid.metrics.cellWidth
                    height: grid.metrics.cellHeight
                    z: card.active ? 1 : 0

                    WatchlistCard {
                        id: card
                        objectName: "watchlistCard" + cell.index
                        width: parent.width
                        title: cell.title
                        posterUrl: cell.posterUrl
                        onOpenRequested: watchlistState.openTitle(cell.titleId)
                    }
                }
            }
        }

        LoadingSpinner {
            objectName: "watchlistRefreshing"
            visible: watchlistState.refreshing
            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            stroke: 2.5
            color: Theme.gold
        }
    }
}
