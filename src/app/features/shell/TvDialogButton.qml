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
        radius: 12
        color: button.active ? "#1AF5AD11" : "#00F5AD11"
        border.width: button.active ? 2 : 1
        border.color: button.active ? "#FFF5AD11" : "#1FFFFFFF"
        Behavior on color {
            ColorAnimation { duration: 150 }
        }
        Behavior on border.color {
            ColorAnimation { duration: 150 }
        }

        Text {
            anchors.centerIn: parent
            text: button.label
            textFormat: Text.PlainText
            color: "#FFFFFFFF"
            font.family: AppFrame.fontFamily
            font.pixelSize: 14
        }
    }
}
