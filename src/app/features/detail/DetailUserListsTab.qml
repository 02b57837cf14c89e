import QtQuick
import Tessaro

// Other users' lists that hold the title: cards of six posters, the list's name and its author; a card
// opens the list's titles. The posters come from the page's state, fetched once per list.
Item {
    id: tab
    objectName: "detailUserListsTab"

    required property DesktopDetailViewState viewState
    readonly property var lists: viewState.detail ? viewState.detail.relatedLists : []

    implicitHeight: lists.length === 0 ? empty.implicitHeight : 280

    DetailEmptyText {
        id: empty
        visible: tab.lists.length === 0
        text: DetailTexts.noUserLists
    }

    SideList {
        objectName: "userListStrip"
        visible: tab.lists.length > 0
        anchors.fill: parent
        anchors.topMargin: Theme.spaceXl
        spacing: Theme.spaceXl
        model: tab.lists

        delegate: Rectangle {
            id: card
            objectName: "userListCard" + index
            required property int index
            required property var modelData
            // Reading the revision asks again once a fetch has finished.
            readonly property var posters: { tab.viewState.listPostersRevision; return tab.viewState.listPosters(modelData) }
            readonly property real cellWidth: (width - 24 - 2 * 4) / 3
            width: 300
            height: 250
            radius: Theme.radiusMedium
            color: Theme.cardFill
            border.width: 1
            border.color: Theme.outline

            Grid {
                id: cells
                objectName: "userListPosters"
                x: 12
                y: 12
                columns: 3
                spacing: Theme.space3xs

                Repeater {
                    model: 6

                    Rectangle {
                        objectName: "userListPoster"
                        required property int index
                        readonly property string url: index < card.posters.length ? card.posters[index] : ""
                        width: card.cellWidth
                        height: card.cellWidth / 1.3
                        radius: Theme.radiusBar
                        color: Theme.surface
                        NetworkImage {
                            anchors.fill: parent
                            visible: parent.url !== ""
                            url: parent.url
                            placeholder: Item {}
                            errorView: Item {}
                        }
                    }
                }
            }

            Row {
                anchors.top: cells.bottom
                anchors.topMargin: Theme.spaceM
                x: 12
                width: parent.width - 24
                spacing: Theme.space2xs
                Text {
                    width: parent.width - arrow.width - 6
                    text: card.modelData.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBodyLarge
                    font.weight: Font.Bold
                }
                Text {
                    id: arrow
                    text: "←"
                    color: Theme.gold
                    font.pixelSize: Theme.fontBodyLarge
                }
            }

            Row {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.spaceM
                x: 12
                width: parent.width - 24
                spacing: Theme.space2xs
                SvgIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    asset: "qrc:/assets/tv/ic_account.svg"
                    size: 14
                    color: Theme.textSecondary
                }
                Text {
                    width: Math.min(implicitWidth, parent.width - 120)
                    text: card.modelData.authorName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                }
                Text {
                    visible: card.modelData.date !== ""
                    text: card.modelData.date
                    textFormat: Text.PlainText
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                }
            }

            TapHandler {
                onTapped: tab.viewState.openRelatedList(card.modelData)
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }
}
