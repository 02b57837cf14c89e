import QtQuick
import QtQuick.Controls
import Tessaro

// A button of the account views, filled with the accent or outlined. Enter, Return and Space press it
// while it has the focus, which shows as a ring.
Button {
    id: button

    property bool filled: false
    // Shows a small spinner in place of the label.
    property bool spinning: false
    readonly property color labelColor: filled ? Theme.black : (enabled ? Theme.white : Theme.white65)

    focusPolicy: Qt.StrongFocus
    implicitHeight: 48
    padding: Theme.spaceS
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBodyLarge

    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()

    background: Rectangle {
        radius: Theme.radiusMedium
        color: button.filled ? (button.enabled ? Theme.gold : Theme.white24)
                             : (button.activeFocus || button.hovered ? Theme.goldWash : "transparent")
        border.width: button.activeFocus ? 2 : 1
        border.color: button.activeFocus ? (button.filled ? Theme.white : Theme.gold)
                                         : (button.filled ? "transparent" : Theme.outline)
    }

    contentItem: Item {
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight

        Text {
            id: label
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            visible: !button.spinning
            text: button.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: button.labelColor
            font: button.font
        }
        LoadingSpinner {
            anchors.centerIn: parent
            width: 20
            height: 20
            visible: button.spinning
            color: button.labelColor
        }
    }
}
