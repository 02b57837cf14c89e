import QtQuick
import Tessaro

// The download box tab: one card per film link, then one collapsible card per season with its
// collapsible quality groups. The open cards live in the page's state, so they stay open across tabs.
Column {
    id: box
    objectName: "detailDownloadBox"

    required property DesktopDetailViewState viewState
    readonly property var detail: viewState.detail
    readonly property var rows: detail ? detail.downloadRows : []
    readonly property var seasons: detail ? detail.downloadSeasons : []

    spacing: Theme.spaceM

    DetailEmptyText {
        visible: box.rows.length === 0 && box.seasons.length === 0
        text: DetailTexts.noDownloadLinks
    }

    Repeater {
        model: box.rows

        Rectangle {
            id: film
            objectName: "filmLinkCard" + index
            required property int index
            required property var modelData
            readonly property color tone: box.viewState.linkTone(modelData)
            width: box.width
            height: Math.max(filmFields.height, directButton.height) + 32
            radius: Theme.radiusMedium
            color: Theme.cardFill
            border.width: 1
            border.color: Theme.outline

            Flow {
                id: filmFields
                // Under the page's mirroring a left anchor holds the reading start, the right edge.
                anchors.left: parent.left
                anchors.leftMargin: Theme.spaceXl
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - directButton.width - 48
                spacing: Theme.space2xl

                DetailDownloadField { label: DetailTexts.version; value: box.viewState.filmVersionLabel(film.modelData); tone: film.tone }
                DetailDownloadField { label: DetailTexts.quality; value: film.modelData.quality; tone: film.tone }
                DetailDownloadField {
                    visible: film.modelData.size !== ""
                    label: DetailTexts.size; value: film.modelData.size; tone: film.tone
                }
                DetailDownloadField {
                    visible: film.modelData.encoder !== ""
                    label: DetailTexts.encoder; value: film.modelData.encoder; tone: film.tone
                }
                DetailDownloadField {
                    readonly property string subtitle: box.viewState.subtitleLabel(film.modelData.subtitleType)
                    visible: subtitle !== ""
                    label: DetailTexts.subtitleKind; value: subtitle; tone: film.tone
                }
            }

            DetailTextButton {
                id: directButton
                objectName: "directLinkButton"
                // The reading end: the left edge.
                anchors.right: parent.right
                anchors.rightMargin: Theme.spaceXl
                anchors.verticalCenter: parent.verticalCenter
                label: DetailTexts.directDownload
                fill: film.tone
                labelColor: box.viewState.lightLabelOn(film.tone) ? Theme.white : Theme.onGoldRail
                onClicked: box.viewState.openDownload(film.modelData)
            }
        }
    }

    Repeater {
        model: box.seasons

        Rectangle {
            id: seasonCard
            objectName: "seasonCard" + index
            required property int index
            required property var modelData
            readonly property bool open: box.viewState.openSeasons.indexOf(modelData.season) >= 0
            width: box.width
            height: seasonColumn.height
            radius: Theme.radiusMedium
            color: Theme.cardFill
            border.width: 1
            border.color: Theme.outline

            Column {
                id: seasonColumn
                width: parent.width

                Item {
                    objectName: "seasonHeader"
                    width: parent.width
                    height: 56

                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.spaceXl
                        anchors.verticalCenter: parent.verticalCenter
                        text: DetailTexts.seasonPrefix + seasonCard.modelData.season
                        textFormat: Text.PlainText
                        color: Theme.white
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontLead
                        font.weight: Font.Bold
                    }
                    DetailAccordionIcon {
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spaceXl
                        anchors.verticalCenter: parent.verticalCenter
                        open: seasonCard.open
                    }
                    TapHandler {
                        onTapped: box.viewState.toggleSeason(seasonCard.modelData.season)
                    }
                }

                Column {
                    visible: seasonCard.open
                    width: parent.width - 24
                    x: 12
                    spacing: Theme.spaceS
                    bottomPadding: Theme.spaceM

                    Repeater {
                        model: seasonCard.open ? seasonCard.modelData.groups : []

                        DetailQualityCard {
                            required property int index
                            required property var modelData
                            width: parent.width
                            viewState: box.viewState
                            group: modelData
                            groupKey: box.viewState.groupKey(seasonCard.modelData.season, index)
                        }
                    }
                }
            }
        }
    }
}
