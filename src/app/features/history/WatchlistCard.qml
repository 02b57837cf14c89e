import QtQuick
import Tessaro

// A bookmarked title: its poster, gold-framed and enlarged while focused or hovered, and its title.
TvFocusable {
    id: card

    property string title
    property string posterUrl
    signal openRequested()

    selectHandler: function() { card.openRequested() }
    ensureVisible: true
    alignment: 0.35
    trackContent: true
    // The enlarged poster overlaps its neighbours.
    z: active ? 1 : 0

    Column {
        width: card.width

        Item {
            id: poster
            objectName: "watchlistPoster"
            width: parent.width
            height: width * 3 / 2
            scale: card.active ? 1.06 : 1.0

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusMedium
                color: Theme.cardFill
            }
            RoundedNetworkPicture {
                anchors.fill: parent
                url: card.posterUrl
                radius: Theme.radiusMedium
            }
            Rectangle {
                objectName: "watchlistBorder"
                anchors.fill: parent
                radius: Theme.radiusMedium
                color: "transparent"
                border.width: 3
                border.color: card.active ? Theme.gold : "transparent"
            }
        }
        Item { width: 1; height: 8 }
        Text {
            objectName: "watchlistTitle"
            width: parent.width
            text: card.title
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.white
            font.family: Theme.fontFamily
            // theme: literal. Points at 96 logical dpi: pixel sizes are whole numbers, point sizes keep the half.
            font.pointSize: Theme.fontPosterTitle * 72 / 96
            font.weight: Theme.weightDemiBold
            lineHeight: 1.1
        }
    }
}
