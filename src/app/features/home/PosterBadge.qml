import QtQuick
import Tessaro

// A label on a poster (the part or the season).
Rectangle {
    id: badge

    property string label
    property color foreground: "white"

    implicitWidth: Math.max(70, labelText.implicitWidth + 20)
    implicitHeight: labelText.implicitHeight + 8
    radius: 12

    Text {
        id: labelText
        anchors.centerIn: parent
        text: badge.label
        textFormat: Text.PlainText
        color: badge.foreground
        font.family: "IRANSansX"
        font.pixelSize: 12
        font.weight: Font.Medium
        lineHeightMode: Text.FixedHeight
        lineHeight: 12
    }
}
