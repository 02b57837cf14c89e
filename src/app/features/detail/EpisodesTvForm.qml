import QtQuick
import Tessaro

// The picker's TV form: wrapping season chips over the shown season's episode rows, moved through by
// the arrow keys; the selected season's chip takes the focus first.
FocusScope {
    id: form
    objectName: "episodesTvForm"

    required property TvEpisodesScreenState pickerState
    signal selected(int season, int episode)

    Rectangle {
        anchors.fill: parent
        color: Theme.black
    }

    Flow {
        id: chips
        objectName: "seasonChips"
        x: 48
        y: 40
        width: form.width - 96
        spacing: Theme.spaceM

        Repeater {
            model: form.pickerState.seasons

            TvFocusable {
                id: chip
                objectName: "seasonChip" + index
                required property int index
                required property var modelData
                readonly property bool chosen: index === form.pickerState.currentIndex
                width: chipText.implicitWidth + 40
                height: 44
                autofocus: chosen
                ensureVisible: false
                alignment: 0.5
                trackContent: false
                selectHandler: () => form.pickerState.selectedSeason = modelData.number

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radiusPill
                    color: chip.chosen ? Theme.gold : Theme.cardFill
                    border.width: chip.active ? 2 : 0
                    border.color: Theme.gold

                    Text {
                        id: chipText
                        anchors.centerIn: parent
                        text: form.pickerState.seasonLabel(chip.modelData.number)
                        textFormat: Text.PlainText
                        color: chip.chosen ? Theme.onGoldRail : Theme.white
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontLead
                    }
                }
            }
        }
    }

    ListView {
        id: rows
        objectName: "episodeRows"
        anchors.top: chips.bottom
        anchors.topMargin: Theme.space4xl
        anchors.bottom: parent.bottom
        x: 48
        width: form.width - 96
        spacing: Theme.spaceS
        clip: true
        model: form.pickerState.currentEpisodes

        delegate: TvFocusable {
            id: row
            objectName: "episodeRow" + index
            required property int index
            required property var modelData
            width: rows.width
            height: 72
            ensureVisible: true
            alignment: 0.4
            trackContent: true
            selectHandler: () => form.selected(form.pickerState.currentNumber, modelData.number)

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusMedium
                color: Theme.cardFill
                border.width: row.active ? 2 : 0
                border.color: Theme.gold

                Row {
                    anchors.fill: parent
                    anchors.margins: Theme.spaceL
                    spacing: Theme.spaceL

                    SvgIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        asset: "qrc:/assets/tv/ic_episode_unseen.svg"
                        size: 28
                        color: Theme.white
                    }

                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 60
                        spacing: Theme.space3xs

                        Text {
                            text: form.pickerState.episodeLabel(row.modelData.number)
                            textFormat: Text.PlainText
                            color: Theme.white
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontLead
                            font.weight: Theme.weightMedium
                        }
                        Text {
                            visible: row.modelData.title !== ""
                            width: parent.width
                            text: row.modelData.title
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            horizontalAlignment: Text.AlignLeft
                            color: Theme.textSecondary
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                        }
                    }
                }
            }
        }
    }
}
