import QtQuick
import Tessaro

// A thin bar of the watched fraction in gold over its track, filled from the reading start.
Rectangle {
    id: bar
    property real fraction: 0

    radius: Theme.radiusBar
    color: Theme.outline

    Rectangle {
        objectName: "historyProgressFill"
        // Mirrored with the page: the start edge is the right one.
        anchors.left: parent.left
        height: parent.height
        width: parent.width * Math.max(0, Math.min(1, bar.fraction))
        radius: bar.radius
        color: Theme.gold
    }
}
