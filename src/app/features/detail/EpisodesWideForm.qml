import QtQuick
import Tessaro

// The picker's wide form, driven by the mouse: the header with the close button, the summary line,
// the shown season's episode cards beside the column of season cards. Layout anchors follow the
// window's right-to-left mirroring: "left" anchors sit at the reading start on the right.
Rectangle {
    id: form
    objectName: "episodesWideForm"

    required property TvEpisodesScreenState pickerState
    property string title
    signal selected(int season, int episode)
    signal closeRequested()

    color: Theme.surface
    radius: Theme.radiusLarge

    Item {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 24
        height: 44

        Text {
            objectName: "episodesTitle"
            anchors.left: parent.left
            anchors.right: close.left
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: form.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: 22
            font.weight: Font.Bold
        }

        DetailIconButton {
            id: close
            objectName: "episodesClose"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            icon: "qrc:/assets/icons/ic_close.svg"
            onClicked: form.closeRequested()
        }
    }

    Text {
        id: summary
        objectName: "episodesSummary"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.margins: 24
        anchors.topMargin: 8
        text: form.pickerState.summary
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: 15
    }

    Column {
        id: seasonColumn
        objectName: "seasonColumn"
        anchors.left: parent.left
        anchors.top: summary.bottom
        anchors.margins: 24
        width: 220
        spacing: 10

        Text {
            text: DetailTexts.seasons
            textFormat: Text.PlainText
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: 17
            font.weight: Font.Bold
        }

        Repeater {
            model: form.pickerState.seasons

            Rectangle {
                id: seasonCard
                objectName: "seasonCard" + index
                required property int index
                required property var modelData
                width: seasonColumn.width
                height: 64
                radius: Theme.radiusMedium
                color: Theme.cardFill
                border.width: index === form.pickerState.currentIndex ? 2 : 1
                border.color: index === form.pickerState.currentIndex ? Theme.gold : Theme.outline

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: parent.left
                    anchors.leftMargin: 14
                    spacing: 4
                    Text {
                        text: form.pickerState.seasonLabel(seasonCard.modelData.number)
                        textFormat: Text.PlainText
                        color: Theme.white
                        font.family: Theme.fontFamily
                        font.pixelSize: 15
                        font.weight: Font.Medium
                    }
                    Text {
                        text: form.pickerState.episodeCount(seasonCard.index) + DetailTexts.episodesSuffix
                        textFormat: Text.PlainText
                        color: Theme.textSecondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                    }
                }

                TapHandler {
                    // The form also sits in a dialog: the press is not shared with what lies under it.
                    gesturePolicy: TapHandler.WithinBounds
                    onTapped: form.pickerState.selectedSeason = seasonCard.modelData.number
                }
            }
        }
    }

    Item {
        id: episodesPanel
        objectName: "episodesPanel"
        anchors.left: seasonColumn.right
        anchors.right: parent.right
        anchors.top: summary.bottom
        anchors.bottom: parent.bottom
        anchors.margins: 24

        Text {
            id: seasonHeading
            anchors.left: parent.left
            text: form.pickerState.seasonLabel(form.pickerState.currentNumber)
            textFormat: Text.PlainText
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: 17
            font.weight: Font.Bold
        }

        Text {
            id: readyCount
            objectName: "episodesReadyCount"
            anchors.left: parent.left
            anchors.top: seasonHeading.bottom
            anchors.topMargin: 4
            text: form.pickerState.currentEpisodes.length + DetailTexts.readyEpisodesSuffix
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }

        GridView {
            id: grid
            objectName: "episodeGrid"
            anchors.top: readyCount.bottom
            anchors.topMargin: 14
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true
            cellWidth: width / 3
            cellHeight: cellWidth / 1.82
            model: form.pickerState.currentEpisodes

            delegate: Item {
                id: cell
                objectName: "episodeCard" + index
                required property int index
                required property var modelData
                width: grid.cellWidth
                height: grid.cellHeight

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 6
                    radius: Theme.radiusMedium
                    color: Theme.cardFill
                    border.width: 1
                    border.color: Theme.outline

                    Rectangle {
                        objectName: "episodeBadge"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 12
                        width: 34
                        height: 34
                        radius: 17
                        color: Theme.goldWash
                        Text {
                            anchors.centerIn: parent
                            text: String(cell.modelData.number)
                            textFormat: Text.PlainText
                            color: Theme.gold
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            font.weight: Font.Bold
                        }
                    }

                    Column {
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.margins: 12
                        spacing: 2
                        Text {
                            text: form.pickerState.episodeLabel(cell.modelData.number)
                            textFormat: Text.PlainText
                            color: Theme.white
                            font.family: Theme.fontFamily
                            font.pixelSize: 15
                            font.weight: Font.Medium
                        }
                        Text {
                            text: form.pickerState.seasonLabel(form.pickerState.currentNumber) + " • "
                                  + form.pickerState.episodeLabel(cell.modelData.number)
                            textFormat: Text.PlainText
                            color: Theme.textSecondary
                            font.family: Theme.fontFamily
                            font.pixelSize: 12
                        }
                    }

                    Text {
                        anchors.right: parent.right
                        anchors.bottom: bar.top
                        anchors.margins: 12
                        text: DetailTexts.ready
                        textFormat: Text.PlainText
                        color: Theme.gold
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                    }

                    Text {
                        anchors.left: parent.left
                        anchors.bottom: bar.top
                        anchors.margins: 12
                        text: DetailTexts.notYetAired
                        textFormat: Text.PlainText
                        color: Theme.textSecondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                    }

                    Rectangle {
                        id: bar
                        objectName: "episodeProgress"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 12
                        height: 4
                        radius: 2
                        color: Theme.progressTrack
                    }
                }

                TapHandler {
                    gesturePolicy: TapHandler.WithinBounds
                    onTapped: form.selected(form.pickerState.currentNumber, cell.modelData.number)
                }
            }
        }
    }
}
