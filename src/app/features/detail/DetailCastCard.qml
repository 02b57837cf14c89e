import QtQuick
import Tessaro

// One cast member: a round photo (a person mark when there is none), the name and the character.
Item {
    id: card

    required property var member
    // The colour around the card, which the photo's corners take.
    property color backdrop: Theme.black
    signal picked()

    width: 120
    height: 170

    Rectangle {
        id: photoFrame
        anchors.horizontalCenter: parent.horizontalCenter
        width: 96
        height: 96
        radius: 48
        color: Theme.cardFill

        SvgIcon {
            anchors.centerIn: parent
            visible: photo.failed
            asset: "qrc:/assets/tv/ic_account.svg"
            size: 44
            color: Theme.textSecondary
        }
        NetworkImage {
            id: photo
            anchors.fill: parent
            url: card.member.imageUrl
            placeholder: Item {}
            errorView: Item {}
        }
        DetailRoundMask {
            anchors.fill: parent
            backdrop: card.backdrop
        }
    }
    Text {
        anchors.top: photoFrame.bottom
        anchors.topMargin: Theme.spaceXs
        width: parent.width
        text: card.member.name
        textFormat: Text.PlainText
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        color: Theme.white
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
    }
    Text {
        y: photoFrame.height + 32
        visible: card.member.character !== ""
        width: parent.width
        text: card.member.character
        textFormat: Text.PlainText
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontCaption
    }
    TapHandler {
        onTapped: card.picked()
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
