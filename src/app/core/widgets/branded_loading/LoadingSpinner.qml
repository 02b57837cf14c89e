import QtQuick
import Tessaro

// A circular spinner: a three-quarter ring turning once a second.
Item {
    id: spinner
    property real stroke: 3
    property color color: Theme.gold

    implicitWidth: 28
    implicitHeight: 28

    Canvas {
        id: ring
        anchors.fill: parent
        onPaint: {
            const context = getContext("2d")
            context.reset()
            context.lineWidth = spinner.stroke
            context.lineCap = "round"
            context.strokeStyle = spinner.color
            context.beginPath()
            const radius = (Math.min(width, height) - spinner.stroke) / 2
            context.arc(width / 2, height / 2, Math.max(radius, 0), 0, Math.PI * 1.5)
            context.stroke()
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: Theme.durationSpinnerTurn
            loops: Animation.Infinite
            running: spinner.visible
        }
    }

    onStrokeChanged: ring.requestPaint()
    onColorChanged: ring.requestPaint()
}
