// The same column in a Flickable, as a page holds its controls: the focus walk passes it.
import QtQuick
import Tessaro

Flickable {
    id: flick
    clip: true
    contentWidth: width
    contentHeight: column.height

    Column {
        id: column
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
