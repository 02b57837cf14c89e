import QtQuick

// The hover of the KeyFace it is declared in: the face is hovered under the pointer, which shows the
// pointing hand while the face is clickable.
HoverHandler {
    enabled: parent.clickable
    cursorShape: Qt.PointingHandCursor
    onHoveredChanged: parent.hovered = hovered
}
