import QtQuick
import Tessaro

// A small square dark button with a white icon.
Rectangle {
    id: button

    property string icon
    signal clicked()

    implicitWidth: 44
    implicitHeight: 44
    radius: Theme.radiusMedium
    color: hover.hovered ? Theme.rowControlHover : Theme.rowControlFill
    border.width: activeFocus ? 2 : 1
    border.color: activeFocus ? Theme.white : Theme.rowControlBorder
    activeFocusOnTab: true

    SvgIcon {
        anchors.centerIn: parent
        asset: button.icon
        size: 22
        color: Theme.white
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        // It also closes the episodes dialog: the press is not shared with what lies under it.
        gesturePolicy: TapHandler.WithinBounds
        onTapped: button.clicked()
    }
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            button.clicked()
            event.accepted = true
        }
    }
}
