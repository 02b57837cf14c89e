import QtQuick
import Tessaro

// A row of the narrow history list: thumbnail, title, season and episode, and how much was watched.
// Selecting it resumes playback.
TvFocusable {
    id: card

    property string title
    property string thumbnail
    property string subtitle
    property real fraction: 0
    signal resumeRequested()

    height: 132
    selectHandler: function() { card.resumeRequested() }
    ensureVisible: true
    alignment: 0.35
    trackContent: true

    Rectangle {
        objectName: "historyRowFace"
        anchors.fill: parent
        radius: Theme.radiusMedium
        color: card.active ? Theme.goldWash : Theme.cardFill
        border.width: card.active ? 2 : 1
        border.color: card.active ? Theme.gold : Theme.outline
    }

    // Right to left: the thumbnail at the right, the texts beside it.
    Row {
        id: content
        x: 1
        width: parent.width - 2
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spaceL

        Item {
            width: 230
            height: 130

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusThumbnail
                color: Theme.cardFill
                visible: picture.status === RoundedNetworkPicture.Loading
            }
            RoundedNetworkPicture {
                id: picture
                anchors.fill: parent
                url: card.thumbnail
                radius: Theme.radiusThumbnail
            }
        }

        Column {
            id: texts
            anchors.verticalCenter: parent.verticalCenter
            // Room is left for the play icon at the left end.
            width: Math.max(0, content.width - 230 - content.spacing - 20 - 44 - 16)

            Text {
                objectName: "historyRowTitle"
                width: parent.width
                text: card.title
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBodyLarge
                font.weight: Theme.weightDemiBold
                lineHeight: 1.1
            }
            Item { width: 1; height: 6 }
            Text {
                objectName: "historyRowSubtitle"
                width: parent.width
                text: card.subtitle
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontCaption
            }
            Item { width: 1; height: 10 }
            HistoryProgressBar {
                // At the start (right) edge: mirrored with the page.
                anchors.left: parent.left
                width: parent.width * 0.6
                height: 4
                fraction: card.fraction
            }
        }
    }

    SvgIcon {
        // Placed by the physical left edge.
        LayoutMirroring.enabled: false
        anchors.left: parent.left
        anchors.leftMargin: Theme.space3xl
        anchors.verticalCenter: parent.verticalCenter
        asset: "features/history/icons/ic_play_circle_filled.svg"
        size: 44
        color: card.active ? Theme.gold : Theme.white24
    }
}
