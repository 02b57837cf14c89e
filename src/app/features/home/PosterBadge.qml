import QtQuick
import Tessaro

// A label on a poster (the part or the season).
Rectangle {
    id: badge

    property string label
    property color foreground: Theme.white

    implicitWidth: Math.max(70, labelText.implicitWidth + 20)
    implicitHeight: labelText.implicitHeight + 8
    radius: Theme.radiusMedium

    Text {
        id: labelText
        anchors.centerIn: parent
        text: badge.label
        textFormat: Text.PlainText
        color: badge.foreground
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontCaption
        font.weight: Theme.weightMedium
        lineHeightMode: Text.FixedHeight
        lineHeight: 12
    }
}
