import QtQuick
import Tessaro

// A small circle with an arrow: up while its card is open, down while closed.
Rectangle {
    id: icon

    property bool open: false

    width: 28
    height: 28
    radius: 14
    color: Theme.rowControlFill
    border.width: 1
    border.color: Theme.outline

    // A chevron of two strokes, turned over when open.
    Item {
        anchors.centerIn: parent
        width: 12
        height: 8
        rotation: icon.open ? 180 : 0

        Rectangle {
            x: 0
            y: 2
            width: 8
            height: 2
            radius: 1
            rotation: 40
            color: Theme.white
        }
        Rectangle {
            x: 4.5
            y: 2
            width: 8
            height: 2
            radius: 1
            rotation: -40
            color: Theme.white
        }
    }
}
