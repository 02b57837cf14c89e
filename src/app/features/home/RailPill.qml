import QtQuick
import Tessaro

// The see-all pill of a wide row: pointer only, never keyboard focus.
KeyButton {
    id: pill

    property string label
    property real scaleFactor: 1

    takesKeys: false
    implicitHeight: Math.min(Math.max(51 * scaleFactor, 32), 52)
    implicitWidth: labelText.implicitWidth + 2 * (20 * scaleFactor + 4)
    Behavior on implicitHeight { NumberAnimation { duration: Theme.durationHover } }
    radius: Theme.radiusMedium
    border.width: 1
    border.color: Theme.rowControlBorder
    color: pill.hovered ? Theme.rowControlHover : Theme.rowControlFill
    Behavior on color { ColorAnimation { duration: Theme.durationHover } }

    Text {
        id: labelText
        anchors.centerIn: parent
        text: pill.label
        color: Theme.white
        font.family: Theme.fontFamily
        font.pixelSize: Math.round(Math.min(Math.max(Theme.fontSubtitle * pill.scaleFactor, Theme.fontCaption), Theme.fontSubtitle))
        font.weight: Font.Bold
    }
}
