import QtQuick
import Tessaro

// A full-width outlined button of the history card's dialog; the destructive one is darker with a red
// outline. A click or an activation key while it has the focus runs pressed().
TvFocusable {
    id: button

    property string label
    property bool destructive: false
    signal pressed()

    height: 44
    selectHandler: function() { button.pressed() }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: button.destructive ? "#FF0C0E12" : "#FF27282B"
        // The focus ring replaces the outline while the button is focused or hovered.
        border.width: button.active ? 2 : 1
        border.color: button.active ? "#FFF5AD11" : button.destructive ? "#FF692F34" : "#FF7A7D80"

        Text {
            anchors.centerIn: parent
            text: button.label
            textFormat: Text.PlainText
            color: "white"
            font.family: AppFrame.fontFamily
            font.pixelSize: 14
            font.weight: Font.Bold
        }
    }
}
