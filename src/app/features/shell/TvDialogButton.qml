import QtQuick
import Tessaro

// A button of the shell's dialogs: a click or an activation key while it has the focus runs pressed().
TvFocusable {
    id: button

    property string label
    signal pressed()

    implicitHeight: 48
    selectHandler: function() { button.pressed() }
    ensureVisible: false
    alignment: 0.5
    trackContent: false

    Rectangle {
        objectName: "dialogButtonFace"
        anchors.fill: parent
        radius: Theme.radiusMedium
        color: button.active ? Theme.goldWash : Theme.goldClear
        border.width: button.active ? 2 : 1
        border.color: button.active ? Theme.gold : Theme.outline
        Behavior on color {
            ColorAnimation { duration: Theme.durationFade }
        }
        Behavior on border.color {
            ColorAnimation { duration: Theme.durationFade }
        }

        Text {
            anchors.centerIn: parent
            text: button.label
            textFormat: Text.PlainText
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
    }
}
