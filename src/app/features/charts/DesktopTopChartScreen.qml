import QtQuick
import Tessaro

// One chart: its title and subtitle over the card grid, then the spinner, the empty text, the error
// button or the show-more button. The whole page scrolls; the grid does not by itself.
FocusScope {
    id: screen
    objectName: "desktopTopChartScreen"

    property string kind: "movies"
    readonly property alias chartState: chart
    readonly property alias columns: grid.columns

    TvFocusTraversal.route: true

    DesktopTopChartScreenState {
        id: chart
        services: AppServices
        kind: screen.kind
        view: screen
        navigator: screen.Navigator.navigator
    }

    Component.onCompleted: chart.start()

    Rectangle {
        anchors.fill: parent
        color: Theme.black
    }

    Flickable {
        id: page
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: 24
            y: 24
            width: page.width - 48
            spacing: Theme.space3xl

            Column {
                width: parent.width
                spacing: Theme.spaceXs
                Text {
                    objectName: "chartHeading"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: chart.title
                    textFormat: Text.PlainText
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontDisplayLarge
                    font.weight: Font.Bold
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: chart.subtitle
                    textFormat: Text.PlainText
                    color: Theme.white65
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBodyLarge
                }
            }

            Grid {
                id: grid
                objectName: "chartGrid"
                visible: chart.entries.count > 0
                width: parent.width
                columns: chart.columnsFor(screen.width)
                rowSpacing: Theme.space2xl
                columnSpacing: Theme.space2xl
                readonly property real cardWidth: (width - (columns - 1) * columnSpacing) / columns

                Repeater {
                    model: chart.entries
                    delegate: Item {
                        id: cell
                        required property int index
                        required property int rank
                        required property string title
                        required property string posterUrl
                        required property string rating
                        required property string votesText
                        required property var chips
                        width: grid.cardWidth
                        height: 182

                        ChartCard {
                            objectName: "chartCard" + cell.index
                            anchors.fill: parent
                            rank: cell.rank
                            title: cell.title
                            posterUrl: cell.posterUrl
                            rating: cell.rating
                            votesText: cell.votesText
                            chips: cell.chips
                            highlighted: chart.hoveredRank === cell.rank
                            onChosen: chart.openEntry(cell.index)
                            onPointerOver: entered => chart.hover(cell.index, entered)
                        }
                    }
                }
            }

            LoadingSpinner {
                objectName: "chartSpinner"
                visible: chart.loading
                anchors.horizontalCenter: parent.horizontalCenter
            }

            Text {
                objectName: "chartEmpty"
                visible: !chart.loading && chart.error === "" && chart.entries.count === 0
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: ChartsTexts.chartEmpty
                textFormat: Text.PlainText
                color: Theme.white65
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBodyLarge
            }

            TvFocusable {
                id: errorButton
                objectName: "chartError"
                visible: chart.error !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                width: errorText.implicitWidth + 32
                height: errorText.implicitHeight + 20
                selectHandler: function() { chart.load() }
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radiusMedium
                    color: errorButton.active ? Theme.goldWash : "transparent"
                    border.color: errorButton.active ? Theme.gold : "transparent"
                }
                Text {
                    id: errorText
                    anchors.centerIn: parent
                    text: chart.error
                    textFormat: Text.PlainText
                    color: Theme.gold
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBodyLarge
                }
            }

            ChartOutlinedButton {
                objectName: "chartMore"
                visible: !chart.loading && chart.error === "" && chart.hasMore
                anchors.horizontalCenter: parent.horizontalCenter
                label: ChartsTexts.showMore
                onPressed: chart.load()
            }
        }
    }
}
