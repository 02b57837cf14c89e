import QtQuick
import Tessaro

// Covers the corners of a square picture with the colour behind it, so the picture reads as round.
Canvas {
    id: mask

    property color backdrop: Theme.black

    onBackdropChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const context = getContext("2d")
        context.reset()
        context.fillStyle = mask.backdrop
        context.beginPath()
        context.rect(0, 0, width, height)
        context.arc(width / 2, height / 2, Math.min(width, height) / 2, 0, 2 * Math.PI, true)
        context.closePath()
        context.fill()
    }
}
