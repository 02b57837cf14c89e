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
        anchors.margins: Theme.space4xl
        height: 44

        Text {
            objectName: "episodesTitle"
            anchors.left: parent.left
            anchors.right: close.left
            anchors.rightMargin: Theme.spaceXl
            anchors.verticalCenter: parent.verticalCenter
            text: form.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontHeadlineSmall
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
        anchors.margins: Theme.space4xl
        anchors.topMargin: Theme.spaceXs
        text: form.pickerState.summary
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBodyLarge
    }

    Column {
        id: seasonColumn
        objectName: "seasonColumn"
        anchors.left: parent.left
        anchors.top: summary.bottom
        anchors.margins: Theme.space4xl
        width: 220
        spacing: Theme.spaceS

        Text {
            text: DetailTexts.seasons
            textFormat: Text.PlainText
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSubtitle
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
                    anchors.leftMargin: Theme.spaceL
                    spacing: Theme.space3xs
                    Text {
                        text: form.pickerState.seasonLabel(seasonCard.modelData.number)
                        textFormat: Text.PlainText
                        color: Theme.white
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBodyLarge
                        font.weight: Theme.weightMedium
                    }
                    Text {
                        text: form.pickerState.episodeCount(seasonCard.index) + DetailTexts.episodesSuffix
                        textFormat: Text.PlainText
                        color: Theme.textSecondary
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSmall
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
        anchors.margins: Theme.space4xl

        Text {
            id: seasonHeading
            anchors.left: parent.left
            text: form.pickerState.seasonLabel(form.pickerState.currentNumber)
            textFormat: Text.PlainText
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSubtitle
            font.weight: Font.Bold
        }

        Text {
            id: readyCount
            objectName: "episodesReadyCount"
            anchors.left: parent.left
            anchors.top: seasonHeading.bottom
            anchors.topMargin: Theme.space3xs
            text: form.pickerState.currentEpisodes.length + DetailTexts.readyEpisodesSuffix
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }

        GridView {
            id: grid
            objectName: "episodeGrid"
            anchors.top: readyCount.bottom
            anchors.topMargin: Theme.spaceL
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
                    anchors.margins: Theme.space2xs
                    radius: Theme.radiusMedium
                    color: Theme.cardFill
                    border.width: 1
                    border.color: Theme.outline

                    Rectangle {
                        objectName: "episodeBadge"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: Theme.spaceM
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
                            font.pixelSize: Theme.fontBody
                            font.weight: Font.Bold
                        }
                    }

                    Column {
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.margins: Theme.spaceM
                        spacing: Theme.space4xs
                        Text {
                            text: form.pickerState.episodeLabel(cell.modelData.number)
                            textFormat: Text.PlainText
                            color: Theme.white
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBodyLarge
                            font.weight: Theme.weightMedium
                        }
                        Text {
                            text: form.pickerState.seasonLabel(form.pickerState.currentNumber) + " • "
                                  + form.pickerState.episodeLabel(cell.modelData.number)
                            textFormat: Text.PlainText
                            color: Theme.textSecondary
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontCaption
                        }
                    }

                    Text {
                        anchors.right: parent.right
                        anchors.bottom: bar.top
                        anchors.margins: Theme.spaceM
                        text: DetailTexts.ready
                        textFormat: Text.PlainText
                        color: Theme.gold
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontCaption
                    }

                    Text {
                        anchors.left: parent.left
                        anchors.bottom: bar.top
                        anchors.margins: Theme.spaceM
                        text: DetailTexts.notYetAired
                        textFormat: Text.PlainText
                        color: Theme.textSecondary
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontCaption
                    }

                    Rectangle {
                        id: bar
                        objectName: "episodeProgress"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: Theme.spaceM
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
