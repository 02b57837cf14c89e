import QtQuick
import Tessaro

// One comment: the author in bold and the reply button, the text, and the votes with the date. Its
// buttons are faces only: the list's PointerFaces takes the pointer for all its cards.
Rectangle {
    id: card
    objectName: "commentCard"

    required property var commentId
    required property string author
    required property string dateLine
    required property string content
    required property var likes
    required property var dislikes
    required property int userVote
    signal reply()
    signal rate(int vote)

    height: column.height + 28
    radius: Theme.radiusMedium
    color: "transparent"
    border.width: 1
    border.color: Theme.outline

    Column {
        id: column
        x: 16
        y: 14
        width: parent.width - 32
        spacing: Theme.spaceS

        Item {
            width: parent.width
            height: 34
            Text {
                objectName: "commentAuthor"
                // Mirrored: the reading start, the right edge.
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - replyButton.width - 12)
                text: card.author
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBodyLarge
                font.weight: Font.Bold
            }
            DetailTextFace {
                id: replyButton
                objectName: "replyButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                implicitHeight: 32
                label: DetailTexts.reply
                fontSize: Theme.fontSmall
                onClicked: card.reply()
            }
        }

        Text {
            objectName: "commentContent"
            width: parent.width
            text: card.content
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            color: Theme.white78
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
        }

        Item {
            width: parent.width
            height: 28
            Row {
                // The votes at the left edge, the date at the right.
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.spaceL
                DetailPill {
                    objectName: "commentLike"
                    text: String(card.likes)
                    highlighted: card.userVote === TitleVote.Like
                    icon: card.userVote === TitleVote.Like ? "qrc:/features/detail/icons/ic_thumb_up_filled.svg"
                                                   : "qrc:/features/detail/icons/ic_thumb_up.svg"
                    clickable: true
                    onClicked: card.rate(TitleVote.Like)
                }
                DetailPill {
                    objectName: "commentDislike"
                    text: String(card.dislikes)
                    highlighted: card.userVote === TitleVote.Dislike
                    icon: card.userVote === TitleVote.Dislike ? "qrc:/features/detail/icons/ic_thumb_down_filled.svg"
                                                      : "qrc:/features/detail/icons/ic_thumb_down.svg"
                    clickable: true
                    onClicked: card.rate(TitleVote.Dislike)
                }
            }
            Text {
                objectName: "commentDate"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: card.dateLine
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontCaption
            }
        }
    }
}
