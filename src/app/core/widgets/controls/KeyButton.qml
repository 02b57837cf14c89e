import QtQuick
import Tessaro

// A face that draws itself and takes the keyboard focus by Tab: a click, or Enter, Return or Space
// while it has the focus, runs clicked(). Unless clickable it is only drawn; unless it takes keys it
// answers the pointer alone and never takes the focus, so the keys stay where they are.
KeyFace {
    id: button

    // Grabs the press, so what lies under the button does not take the same click.
    property bool grabsPress: false

    KeyFaceHover {}
    KeyFaceTap {
        gesturePolicy: button.grabsPress ? TapHandler.WithinBounds : TapHandler.DragThreshold
    }
}
