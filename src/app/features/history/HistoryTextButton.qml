import QtQuick
import Tessaro

// An action of the removal dialog: a text button, or a filled one. A click or an activation key while
// it has the focus runs pressed().
TvFocusable {
    id: button

    property string label
    property color textColor: Theme.white
    // Transparent for a text button.
    property color fill: "transparent"
    signal pressed()

    implicitWidth: caption.implicitWidth + 32
    implicitHeight: 40
    selectHandler: function() { button.pressed() }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusPill
        color: button.fill
        border.width: button.active ? 2 : 0
        border.color: Theme.gold

        Text {
            id: caption
            anchors.centerIn: parent
            text: button.label
            textFormat: Text.PlainText
            color: button.textColor
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }
    }
}
