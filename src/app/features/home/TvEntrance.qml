import QtQuick
import Tessaro

// The delayed fade, rise and grow-in of the hero's panels and the TV-form rows. The child keeps its
// place in the layout while it is invisible. The delay and the duration are read once, when the
// entrance is made; the offset and the start scale follow their current values.
Item {
    id: entrance

    property int delayMs: 0
    property int durationMs: Theme.durationEntrance
    // Pixels the child starts below its place.
    property real offsetY: 10
    property real beginScale: 1
    // 0 before the start, 1 once done; decelerating (out-quad of the linear time).
    readonly property real progress: 1 - (1 - elapsed) * (1 - elapsed)
    // The share of the duration run, linear: the curve is the binding's, not the animation's.
    property real elapsed: 0
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        width: entrance.width
        height: entrance.height
        opacity: entrance.progress
        transform: [
            Scale {
                origin.x: holder.width / 2
                origin.y: holder.height / 2
                xScale: entrance.beginScale + (1 - entrance.beginScale) * entrance.progress
                yScale: xScale
            },
            Translate { y: entrance.offsetY * (1 - entrance.progress) }
        ]
    }

    SequentialAnimation {
        id: run
        PauseAnimation { id: wait }
        NumberAnimation {
            id: grow
            target: entrance
            property: "elapsed"
            from: 0
            to: 1
        }
    }

    Component.onCompleted: {
        wait.duration = delayMs
        grow.duration = durationMs
        run.start()
    }
}
