import QtQuick
import Tessaro

// The face of a plain button of the title page's tabs: filled, or outlined when `fill` is transparent.
// DetailTextButton takes the pointer itself; in a long list a PointerFaces takes it for every face.
KeyFace {
    id: button

    property string label
    property color fill: "transparent"
    property color labelColor: Theme.white
    property color outlineColor: Theme.outline
    property int fontSize: Theme.fontBody

    implicitWidth: text.implicitWidth + 32
    implicitHeight: 40
    radius: Theme.radiusMedium
    color: hovered && fill.a === 0 ? Theme.rowControlHover : fill
    border.width: fill.a === 0 || activeFocus ? 1 : 0
    border.color: activeFocus ? Theme.white : outlineColor

    Text {
        id: text
        anchors.centerIn: parent
        width: Math.min(implicitWidth, button.width - 16)
        text: button.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: button.labelColor
        font.family: Theme.fontFamily
        font.pixelSize: button.fontSize
        font.weight: Theme.weightMedium
    }
}
