import QtQuick
import Tessaro

// A face that draws itself and takes the keyboard focus by Tab: Enter, Return or Space while it has
// the focus runs clicked(). It has no pointer handlers of its own: KeyButton adds them, or a
// PointerFaces over many faces (a long list's rows) hovers and clicks the one under the pointer.
// Unless clickable it is only drawn; unless it takes keys it never takes the focus.
Rectangle {
    id: face

    property bool clickable: true
    property bool takesKeys: true
    // Set by whatever handles the pointer for this face.
    property bool hovered: false
    property bool pressed: false
    // Tells a PointerFaces that this item is a face it may hover and click.
    readonly property bool keyFace: true
    signal clicked()

    activeFocusOnTab: clickable && takesKeys

    Keys.enabled: face.takesKeys
    Keys.onPressed: event => {
        if (face.clickable && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space)) {
            face.clicked()
            event.accepted = true
        }
    }
}
