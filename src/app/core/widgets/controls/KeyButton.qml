import QtQuick
import Tessaro

// A face that draws itself and takes the keyboard focus by Tab: a click, or Enter, Return or Space
// while it has the focus, runs clicked(). Unless clickable it is only drawn; unless it takes keys it
// answers the pointer alone and never takes the focus, so the keys stay where they are.
Rectangle {
    id: button

    property bool clickable: true
    property bool takesKeys: true
    // Grabs the press, so what lies under the button does not take the same click.
    property bool grabsPress: false
    readonly property bool hovered: hover.hovered
    readonly property bool pressed: tap.pressed
    signal clicked()

    activeFocusOnTab: clickable && takesKeys

    HoverHandler {
        id: hover
        enabled: button.clickable
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        id: tap
        enabled: button.clickable
        gesturePolicy: button.grabsPress ? TapHandler.WithinBounds : TapHandler.DragThreshold
        onTapped: button.clicked()
    }
    Keys.enabled: button.takesKeys
    Keys.onPressed: event => {
        if (button.clickable && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space)) {
            button.clicked()
            event.accepted = true
        }
    }
}
