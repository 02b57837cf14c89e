import QtQuick
import Tessaro

// A pill button of the TV header band: icon and label, filled with the accent colour when primary;
// an accent border (and for the others a faint accent tint) while focused or hovered.
TvFocusable {
    id: button

    property string label
    property string icon
    property bool primary: false
    property var onTap: null

    selectHandler: () => { if (button.onTap) button.onTap() }
    implicitWidth: face.width
    implicitHeight: face.height

    Rectangle {
        id: face
        width: row.implicitWidth + 40
        height: 48
        radius: Theme.radiusPill
        color: button.primary ? Theme.gold : button.active ? Theme.goldWash : Theme.rowControlFill
        border.width: button.active ? 2 : 0
        border.color: button.primary ? Theme.white : Theme.gold

        Behavior on color {
            ColorAnimation { duration: 150 }
        }
        Behavior on border.width {
            NumberAnimation { duration: 150 }
        }

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            SvgIcon {
                anchors.verticalCenter: parent.verticalCenter
                asset: button.icon
                size: 20
                color: button.primary ? Theme.onGoldRail : Theme.white
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: button.label
                textFormat: Text.PlainText
                color: button.primary ? Theme.onGoldRail : Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.weight: Font.Medium
            }
        }
    }
}
