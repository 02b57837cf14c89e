import QtQuick
import Tessaro

// The hover of the KeyFace it is declared in: the face is hovered under the pointer, which shows the
// pointing hand while the face is clickable.
HoverHandler {
    enabled: (parent as KeyFace).clickable
    cursorShape: Theme.cursorPointing
    onHoveredChanged: (parent as KeyFace).hovered = hovered
}
