import QtQuick
import Tessaro

// The round avatar: the picture from the network clipped to the circle, else the letter.
Item {
    id: avatar
    objectName: "dashboardAvatar"

    property string source: ""
    property string letter: ""
    readonly property bool showsPicture: source !== "" && picture.status === Image.Ready

    width: 56
    height: 56

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.headerButtonFill
        border.width: 1
        border.color: Theme.outline
    }

    // Loaded straight from the network, not through the image cache, and only for web addresses.
    Image {
        id: picture
        visible: false
        source: avatar.source
        asynchronous: true
        onStatusChanged: if (status === Image.Ready) canvas.requestPaint()
    }

    Canvas {
        id: canvas
        anchors.fill: parent
        visible: avatar.showsPicture
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, width / 2, 0, 2 * Math.PI)
            ctx.closePath()
            ctx.clip()
            ctx.drawImage(picture, 0, 0, width, height)
        }
    }

    Text {
        objectName: "dashboardAvatarLetter"
        anchors.centerIn: parent
        visible: !avatar.showsPicture
        text: avatar.letter
        textFormat: Text.PlainText
        color: Theme.gold
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontHeadline
        font.weight: Font.Bold
    }
}
