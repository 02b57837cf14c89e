import QtQuick

// The clicks of the KeyFace it is declared in: a tap runs the face's clicked() while it is clickable.
TapHandler {
    enabled: parent.clickable
    onPressedChanged: parent.pressed = pressed
    onTapped: parent.clicked()
}
