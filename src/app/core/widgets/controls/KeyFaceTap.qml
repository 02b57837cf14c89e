import QtQuick
import Tessaro

// The clicks of the KeyFace it is declared in: a tap runs the face's clicked() while it is clickable.
TapHandler {
    enabled: (parent as KeyFace).clickable
    onPressedChanged: (parent as KeyFace).pressed = pressed
    onTapped: (parent as KeyFace).clicked()
}
