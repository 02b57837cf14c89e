import QtQuick
import Tessaro

// The engine's current subtitle text over the picture: centred at the bottom inside the margins, as
// plain text (remote markup shows literally and fetches nothing), a background behind each line, the
// shadows as offset copies, scaled down for views smaller than 1920 × 1080.
Item {
    id: root
    required property var playerState
    readonly property real scaleFactor: Math.min(1, Math.sqrt(width * height / (1920 * 1080)))
    // theme: literal. The viewer's own size from the settings; 1 px keeps a tiny window's lines drawn.
    readonly property int pixelSize: Math.max(1, Math.round(playerState.subtitleFontSize * scaleFactor))
    readonly property var lines: playerState.subtitleText.length > 0 ? playerState.subtitleText.split("\n") : []

    Column {
        objectName: "playerSubtitle"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: root.playerState.subtitleMarginSide
        anchors.rightMargin: root.playerState.subtitleMarginSide
        anchors.bottomMargin: root.playerState.subtitleMarginBottom
        Behavior on anchors.bottomMargin { NumberAnimation { duration: 100 } }

        Repeater {
            model: root.lines
            delegate: Rectangle {
                id: line
                required property string modelData
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, body.implicitWidth)
                height: body.implicitHeight
                color: root.playerState.subtitleBackground

                Repeater {
                    model: root.playerState.subtitleShadows
                    delegate: Text {
                        required property var modelData
                        x: modelData.x
                        y: modelData.y
                        width: line.width
                        text: line.modelData
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        color: root.playerState.subtitleShadowColor
                        font: body.font
                    }
                }
                Text {
                    id: body
                    width: Math.min(implicitWidth, line.parent ? line.parent.width : implicitWidth)
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: line.modelData
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    color: root.playerState.subtitleColor
                    font.family: root.playerState.subtitleFontFamily
                    font.pixelSize: root.pixelSize
                }
            }
        }
    }
}
