import QtQuick
import Tessaro

// More information: the title's facts as a table (genres, country, year and language open the
// archive) and the cast strip, whose cards open the artist pages.
Column {
    id: tab
    objectName: "detailMoreInfoTab"

    required property DesktopDetailViewState viewState
    readonly property var rows: viewState.moreInfoRows
    readonly property var cast: viewState.detail ? viewState.detail.cast : []
    readonly property var genres: viewState.detail ? viewState.detail.item.genres : []

    spacing: Theme.spaceXs

    DetailEmptyText {
        visible: tab.rows.length === 0 && tab.cast.length === 0
        text: DetailTexts.noMoreInfo
    }

    Column {
        objectName: "moreInfoTable"
        width: parent.width
        visible: tab.rows.length > 0

        Repeater {
            model: tab.rows

            Item {
                id: row
                objectName: "moreInfoRow" + index
                required property int index
                required property var modelData
                readonly property bool genreLinks: modelData.kind === TitleInfo.Genre
                width: tab.width
                height: 48

                Text {
                    objectName: "moreInfoLabel"
                    // Mirrored: the reading start, the right edge.
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: 160
                    text: row.modelData.caption
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                }

                // The genres, each a link of its own.
                Row {
                    visible: row.genreLinks
                    // At the left edge, read from the right.
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter

                    Repeater {
                        model: row.genreLinks ? tab.genres : []

                        Text {
                            id: genre
                            objectName: "genreLink" + index
                            required property int index
                            required property string modelData
                            text: modelData + (index < tab.genres.length - 1 ? DetailTexts.listSeparator : "")
                            textFormat: Text.PlainText
                            color: Theme.gold
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                            TapHandler {
                                onTapped: tab.viewState.openArchive(TitleInfo.Genre, genre.modelData)
                            }
                            HoverHandler {
                                cursorShape: Qt.PointingHandCursor
                            }
                        }
                    }
                }

                Text {
                    objectName: "moreInfoValue"
                    visible: !row.genreLinks
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 180
                    text: row.modelData.value
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    // Mirrored: flush with the left edge.
                    horizontalAlignment: Text.AlignRight
                    color: row.modelData.linked ? Theme.gold : Theme.white70
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    TapHandler {
                        enabled: row.modelData.linked
                        onTapped: tab.viewState.openArchive(row.modelData.kind, row.modelData.value)
                    }
                }

                Rectangle {
                    visible: row.index < tab.rows.length - 1
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Theme.divider
                }
            }
        }
    }

    Text {
        visible: tab.cast.length > 0
        width: parent.width
        horizontalAlignment: Text.AlignLeft
        topPadding: Theme.spaceXl
        text: DetailTexts.castList
        textFormat: Text.PlainText
        color: Theme.white
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSubtitle
        font.weight: Font.Bold
    }

    SideList {
        objectName: "castStrip"
        visible: tab.cast.length > 0
        width: parent.width
        height: 180
        spacing: Theme.spaceM
        model: tab.cast

        delegate: DetailCastCard {
            required property int index
            required property var modelData
            objectName: "castCard" + index
            member: modelData
            onPicked: tab.viewState.openActor(modelData.termId, modelData.name)
        }
    }
}
