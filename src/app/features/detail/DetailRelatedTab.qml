import QtQuick
import Tessaro

// The related titles: a strip read from the right; a card opens its title's page.
Item {
    id: tab
    objectName: "detailRelatedTab"

    required property DesktopDetailViewState viewState
    readonly property var related: viewState.detail ? viewState.detail.related : []

    implicitHeight: related.length === 0 ? empty.implicitHeight : 300

    DetailEmptyText {
        id: empty
        visible: tab.related.length === 0
        text: DetailTexts.noRelated
    }

    SideList {
        objectName: "relatedStrip"
        visible: tab.related.length > 0
        anchors.fill: parent
        anchors.topMargin: Theme.spaceXl
        spacing: Theme.spaceXl
        model: tab.related

        delegate: Item {
            id: card
            objectName: "relatedCard" + index
            required property int index
            required property var modelData
            width: 160
            height: 280

            NetworkImage {
                id: poster
                width: parent.width
                height: 232
                url: card.modelData.posterUrl
            }
            Rectangle {
                objectName: "relatedRating"
                visible: card.modelData.imdbRating !== null && card.modelData.imdbRating !== undefined
                // Bottom left corner of the poster.
                x: 6
                y: poster.height - height - 6
                width: ratingText.implicitWidth + 12
                height: 24
                radius: Theme.radiusBar
                color: Theme.heroScrim65
                Text {
                    id: ratingText
                    anchors.centerIn: parent
                    text: parent.visible ? tab.viewState.formatRating(card.modelData.imdbRating) + "/10" : ""
                    textFormat: Text.PlainText
                    color: Theme.gold
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                }
            }
            Text {
                anchors.top: poster.bottom
                anchors.topMargin: Theme.spaceXs
                width: parent.width
                text: card.modelData.cardTitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
            }
            TapHandler {
                onTapped: tab.viewState.openRelated(card.modelData.id)
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }
}
