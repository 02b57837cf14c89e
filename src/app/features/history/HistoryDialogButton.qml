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
        radius: Theme.radiusMedium
        color: button.destructive ? Theme.historyDialogFill : Theme.dialogButtonFill
        // The focus ring replaces the outline while the button is focused or hovered.
        border.width: button.active ? 2 : 1
        border.color: button.active ? Theme.gold : button.destructive ? Theme.errorOutline : Theme.dialogButtonBorder

        Text {
            anchors.centerIn: parent
            text: button.label
            textFormat: Text.PlainText
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.Bold
        }
    }
}
