import QtQuick
import QtQuick.Controls
import Tessaro

// The watch-history tab: below 900 px of window width a heading and a list of rows that resume at
// once; from 900 px a grid of picture cards that ask what to do. TvHistoryScreenState decides and opens
// the player, the title page and the dialogs; this file lays out.
FocusScope {
    id: screen
    objectName: "tvHistoryScreen"

    // The form follows the window, not the space given to the tab.
    readonly property bool wide: Window.width >= 900
    readonly property alias historyState: historyState

    TvFocusTraversal.route: true

    TvHistoryScreenState {
        id: historyState
        services: AppServices
    }

    Component.onCompleted: historyState.load()

    Rectangle {
        anchors.fill: parent
        color: Theme.black
    }

    Text {
        id: heading
        objectName: "historyHeading"
        visible: !screen.wide
        x: 28
        y: 20
        width: parent.width - 56
        text: HistoryTexts.heading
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
        anchors.topMargin: screen.wide ? 0 : heading.y + heading.height + Theme.space2xs

        Loader {
            anchors.fill: parent
            active: !historyState.loaded
            sourceComponent: BrandedLoading {
                label: HistoryTexts.loading
                showLabel: true
            }
        }

        Text {
            objectName: "historyEmpty"
            visible: historyState.empty
            anchors.centerIn: parent
            text: HistoryTexts.empty
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBodyLarge
        }

        Flickable {
            id: grid
            objectName: "historyGrid"
            readonly property var metrics: HistoryTabMetrics.historyGrid(width)
            visible: screen.wide && historyState.loaded && !historyState.empty
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            contentWidth: width
            contentHeight: cards.height + 12 + 28

            // The last column's gap hangs past the end; half a pixel more at the start keeps rounding
            // from dropping a column.
            PageGridView {
                id: cards
                x: 27.5
                y: 12
                width: grid.metrics.usableWidth + 16.5
                height: Math.max(0, implicitHeight - 16)
                cellWidth: grid.metrics.cardWidth + 16
                cellHeight: grid.metrics.cardHeight + 16
                model: screen.wide ? historyState.items : null

                delegate: DesktopHistoryCard {
                    required property int index
                    required title
                    required thumbnail
                    required fraction
                    required episodeLabel
                    required percent

                    objectName: "historyCard" + index
                    width: grid.metrics.cardWidth
                    height: grid.metrics.cardHeight
                    onOpenRequested: historyState.open(index)
                    onDeleteRequested: historyState.remove(index)
                }
            }
        }

        Flickable {
            id: list
            objectName: "historyList"
            visible: !screen.wide && historyState.loaded && !historyState.empty
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            contentWidth: width
            contentHeight: rows.height + 10 + 24

            PageListView {
                id: rows
                x: 28
                y: 10
                width: list.width - 56
                spacing: Theme.spaceS
                model: screen.wide ? null : historyState.items

                delegate: HistoryCard {
                    required property int index
                    required title
                    required thumbnail
                    required fraction
                    required subtitle

                    objectName: "historyRow" + index
                    width: ListView.view.width
                    onResumeRequested: historyState.resume(index)
                }
            }
        }
    }
}
