import QtQuick
import Tessaro

// A plain button of the title page's tabs: filled, or outlined when `fill` is transparent.
Rectangle {
    id: button

    property string label
    property color fill: "transparent"
    property color labelColor: Theme.white
    property color outlineColor: Theme.outline
    property int fontSize: 14
    signal clicked()

    implicitWidth: text.implicitWidth + 32
    implicitHeight: 40
    radius: Theme.radiusMedium
    color: hover.hovered && fill.a === 0 ? Theme.rowControlHover : fill
    border.width: fill.a === 0 || activeFocus ? 1 : 0
    border.color: activeFocus ? Theme.white : outlineColor
    activeFocusOnTab: true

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
        font.weight: Font.Medium
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: button.clicked()
    }
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            button.clicked()
            event.accepted = true
        }
    }
}
