import QtQuick
import Tessaro

// A small square dark button with a white icon.
KeyButton {
    id: button

    property string icon

    implicitWidth: 44
    implicitHeight: 44
    // It also closes the episodes dialog: the press is not shared with what lies under it.
    grabsPress: true
    radius: Theme.radiusMedium
    color: hovered ? Theme.rowControlHover : Theme.rowControlFill
    border.width: activeFocus ? 2 : 1
    border.color: activeFocus ? Theme.white : Theme.rowControlBorder

    SvgIcon {
        anchors.centerIn: parent
        asset: button.icon
        size: 22
        color: Theme.white
    }
}
