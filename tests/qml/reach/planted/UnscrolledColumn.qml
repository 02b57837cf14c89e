// Planted: a column of buttons taller than its clipped frame, which nothing scrolls, for the focus walk to fail on.
import QtQuick
import Tessaro

Item {
    clip: true

    Column {
        width: parent.width
        spacing: Theme.spaceS

        Repeater {
            model: 12
            FocusButton {
                required property int index
                objectName: "plantedButton" + index
                width: 200
                label: "Button " + index
            }
        }
    }
}
