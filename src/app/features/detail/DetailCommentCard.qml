import QtQuick
import Tessaro

// One comment: the author in bold and the reply button, the text, and the votes with the date. Its
// buttons are faces only: the list's PointerFaces takes the pointer for all its cards. Laid out by
// anchors on the card itself, without rows or columns: a list makes thousands of these.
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

    // Inside a margin of 16 px at the sides and 14 at the top and bottom: the author's line (34 high),
    // the text, the votes' line (28 high), with the small space between them.
    height: content.y + content.height + Theme.spaceS + 28 + 14
    radius: Theme.radiusMedium
    color: "transparent"
    border.width: 1
    border.color: Theme.outline

    Text {
        objectName: "commentAuthor"
        // Mirrored: the reading start, the right edge.
        anchors.left: parent.left
        anchors.leftMargin: Theme.spaceXl
        anchors.verticalCenter: parent.top
        anchors.verticalCenterOffset: 14 + 34 / 2
        width: Math.min(implicitWidth, card.width - 32 - replyButton.width - 12)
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
        anchors.rightMargin: Theme.spaceXl
        anchors.verticalCenter: parent.top
        anchors.verticalCenterOffset: 14 + 34 / 2
        implicitHeight: 32
        label: DetailTexts.reply
        fontSize: Theme.fontSmall
        onClicked: card.reply()
    }

    Text {
        id: content
        objectName: "commentContent"
        x: 16
        y: 14 + 34 + Theme.spaceS
        width: card.width - 32
        text: card.content
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        color: Theme.white78
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
    }

    // The votes at the left edge, the date at the right; like before dislike in the focus order.
    DetailPill {
        objectName: "commentLike"
        anchors.right: dislike.left
        anchors.rightMargin: Theme.spaceL
        anchors.verticalCenter: dislike.verticalCenter
        text: String(card.likes)
        highlighted: card.userVote === TitleVote.Like
        icon: card.userVote === TitleVote.Like ? "qrc:/features/detail/icons/ic_thumb_up_filled.svg"
                                       : "qrc:/features/detail/icons/ic_thumb_up.svg"
        clickable: true
        onClicked: card.rate(TitleVote.Like)
    }
    DetailPill {
        id: dislike
        objectName: "commentDislike"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceXl
        anchors.verticalCenter: content.bottom
        anchors.verticalCenterOffset: Theme.spaceS + 28 / 2
        text: String(card.dislikes)
        highlighted: card.userVote === TitleVote.Dislike
        icon: card.userVote === TitleVote.Dislike ? "qrc:/features/detail/icons/ic_thumb_down_filled.svg"
                                          : "qrc:/features/detail/icons/ic_thumb_down.svg"
        clickable: true
        onClicked: card.rate(TitleVote.Dislike)
    }
    Text {
        objectName: "commentDate"
        anchors.left: parent.left
        anchors.leftMargin: Theme.spaceXl
        anchors.verticalCenter: dislike.verticalCenter
        text: card.dateLine
        textFormat: Text.PlainText
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontCaption
    }
}
