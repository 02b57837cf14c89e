import QtQuick
import Tessaro

// An outlined button of the downloads page; `selected` fills it with the accent colour, `destructive`
// draws it in red. A click or an activation key while it has the focus runs pressed().
TvFocusable {
    id: button

    property string label
    property bool selected: false
    property bool destructive: false
    property real minimumWidth: 0
    signal pressed()

    height: 38
    width: Math.max(minimumWidth, caption.implicitWidth + 32)
    selectHandler: function() { button.pressed() }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusMedium
        color: button.selected ? Theme.gold : Theme.dialogButtonFill
        border.width: button.active ? 2 : 1
        border.color: button.active ? Theme.white : button.destructive ? Theme.errorOutline
                                                                        : button.selected ? Theme.gold : Theme.dialogButtonBorder

        Text {
            id: caption
            anchors.centerIn: parent
            text: button.label
            textFormat: Text.PlainText
            color: button.selected ? Theme.black : button.destructive ? Theme.errorSoft : Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.Bold
        }
    }
}
