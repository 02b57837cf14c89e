import QtQuick
import Tessaro

// One quality group of a season: its facts in the group's tone over, when open, the grid of episode
// buttons (four columns from 850 px of grid, else two) and the group's two actions.
Rectangle {
    id: card
    objectName: "qualityCard_" + groupKey

    required property DesktopDetailViewState viewState
    required property var group
    required property string groupKey
    readonly property bool open: viewState.openGroups.indexOf(groupKey) >= 0
    readonly property color tone: viewState.groupTone(group)

    height: cardColumn.height
    radius: Theme.radiusMedium
    color: Theme.surface
    border.width: 1
    border.color: Theme.outline

    Column {
        id: cardColumn
        width: parent.width

        Item {
            objectName: "qualityHeader"
            width: parent.width
            height: Math.max(fields.height, 28) + 24

            Flow {
                id: fields
                // Mirrored: the reading start, the right edge.
                anchors.left: parent.left
                anchors.leftMargin: Theme.spaceL
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 72
                spacing: Theme.space2xl

                DetailDownloadField { label: DetailTexts.version; value: card.viewState.groupVersionLabel(card.group); tone: card.tone }
                DetailDownloadField { label: DetailTexts.quality; value: card.group.quality; tone: card.tone }
                DetailDownloadField {
                    visible: card.group.size !== ""
                    label: DetailTexts.averageSize; value: card.group.size; tone: card.tone
                }
                DetailDownloadField {
                    visible: card.group.encoder !== ""
                    label: DetailTexts.encoder; value: card.group.encoder; tone: card.tone
                }
                DetailDownloadField { label: DetailTexts.episodeCount; value: String(card.group.episodeCount); tone: card.tone }
            }
            DetailAccordionIcon {
                anchors.right: parent.right
                anchors.rightMargin: Theme.spaceL
                anchors.verticalCenter: parent.verticalCenter
                open: card.open
            }
            TapHandler {
                onTapped: card.viewState.toggleGroup(card.groupKey)
            }
        }

        Rectangle {
            visible: card.open
            width: parent.width
            height: 1
            color: Theme.divider
        }

        Column {
            visible: card.open
            x: 14
            width: parent.width - 28
            topPadding: Theme.spaceM
            bottomPadding: Theme.spaceL
            spacing: Theme.spaceM

            Item {
                id: episodes
                objectName: "episodeGrid"
                readonly property int columns: card.viewState.episodeColumns(width)
                readonly property real gap: 8
                width: parent.width
                height: Math.max(0, links.height - gap)

                // The last column's gap hangs past the edge, so the buttons fill the width.
                PageGridView {
                    id: links
                    width: parent.width + episodes.gap
                    cellWidth: width / episodes.columns
                    cellHeight: 40 + episodes.gap
                    model: card.open ? card.group.episodes : []

                    delegate: DetailTextButton {
                        required property var modelData
                        objectName: "episodeDownload" + modelData.episode
                        width: links.cellWidth - episodes.gap
                        label: card.viewState.episodeLabel(modelData)
                        onClicked: card.viewState.openEpisodeDownload(card.group, modelData)
                    }
                }
            }

            Row {
                // Mirrored: from the right edge.
                anchors.left: parent.left
                spacing: Theme.spaceS

                DetailTextButton {
                    objectName: "downloadAllLinks"
                    label: DetailTexts.downloadAllLinks
                    fill: Theme.gold
                    labelColor: Theme.onGoldRail
                    onClicked: card.viewState.downloadGroup(card.group)
                }
                DetailTextButton {
                    objectName: "copyAllLinks"
                    label: DetailTexts.copyAllLinks
                    onClicked: card.viewState.copyGroup(card.group)
                }
            }
        }
    }
}
