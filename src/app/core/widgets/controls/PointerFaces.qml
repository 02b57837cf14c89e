import QtQuick
import Tessaro

// One pair of pointer handlers for every KeyFace beneath it, in place of a pair per face: a list of
// a thousand rows then makes none as it scrolls. Fill the item that holds the faces; the face under
// the pointer is hovered, shows the pointing hand when clickable, and a tap on it runs its clicked().
Item {
    id: pointer

    // The clickable face under the pointer, or null.
    property Item hoveredFace: null

    // The innermost clickable KeyFace under `position` (in this item's coordinates), or null. It lies
    // over its siblings, so the first step looks past it.
    function faceAt(position) {
        const holder = parent
        if (!holder)
            return null
        let item = null
        let at = null
        const siblings = holder.children
        for (let i = siblings.length - 1; i >= 0 && !item; --i) {
            const sibling = siblings[i]
            at = pointer.mapToItem(sibling, position.x, position.y)
            if (sibling !== pointer && sibling.visible && sibling.contains(at))
                item = sibling
        }
        // A face that is only drawn passes the pointer on to the face beneath, as its own handlers would.
        let found = null
        while (item) {
            if (item.keyFace === true && item.clickable)
                found = item
            const child = item.childAt(at.x, at.y)
            if (child)
                at = item.mapToItem(child, at.x, at.y)
            item = child
        }
        return found
    }

    onHoveredFaceChanged: hover.cursorShape = hoveredFace ? Qt.PointingHandCursor : Qt.ArrowCursor

    HoverHandler {
        id: hover
        onPointChanged: pointer.hover(hovered ? faceAt(point.position) : null)
        onHoveredChanged: if (!hovered) pointer.hover(null)
    }
    TapHandler {
        onTapped: (eventPoint, button) => {
            const face = pointer.faceAt(eventPoint.position)
            if (face)
                face.clicked()
        }
    }

    function hover(face) {
        if (face === hoveredFace)
            return
        if (hoveredFace)
            hoveredFace.hovered = false
        hoveredFace = face
        if (face)
            face.hovered = true
    }
}
