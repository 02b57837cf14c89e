import QtQuick
import Tessaro

// The home shimmer: the ShimmerShapes inside, given this item as their area and its phase, show one
// band sweeping left to right across it every 1500 ms, for as long as it is on screen.
Item {
    id: shimmer

    property real phase: 0

    NumberAnimation on phase {
        from: 0
        to: 1
        duration: Theme.durationShimmer
        loops: Animation.Infinite
        running: shimmer.visible
    }
}
