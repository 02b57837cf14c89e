import QtQuick
import QtQuick.Layouts
import Tessaro

// A button of the header: a label and an icon, or the icon alone, for the pointer alone. The icon is
// never mirrored, so the back arrow points to the left.
KeyButton {
    id: button

    property string label
    property string icon

    readonly property real inset: label !== "" ? 18 : 12

    takesKeys: false
    grabsPress: true
    implicitHeight: 48
    implicitWidth: Math.max(label !== "" ? 132 : 52, content.implicitWidth + 2 * inset)
    radius: Theme.radiusShell
    color: Theme.headerButtonFill
    border.width: 1
    border.color: Theme.headerButtonBorder

    // Right to left: the label at the right, the icon at the left.
    RowLayout {
        id: content
        anchors.centerIn: parent
        spacing: Theme.spaceS

        Text {
            visible: button.label !== ""
            text: button.label
            textFormat: Text.PlainText
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLead
            font.bold: true
        }
        SvgIcon {
            asset: button.icon
            size: 23
            color: Theme.white
        }
    }

    // The ink of a press, inside the button's rounded outline.
    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: Theme.white
        opacity: button.pressed ? 0.12 : button.hovered ? 0.05 : 0
        Behavior on opacity {
            NumberAnimation { duration: Theme.durationPress }
        }
    }
}
