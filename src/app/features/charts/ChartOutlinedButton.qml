import QtQuick
import Tessaro

// An outlined button of the charts and the categories dialog: a label, optionally after an icon.
TvFocusable {
    id: button

    property string text
    property string icon: ""
    signal tap()

    width: row.width + 32
    height: 40
    selectHandler: function() { button.tap() }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusPill
        color: button.active ? Theme.goldWash : "transparent"
        border.width: button.active ? 2 : 1
        border.color: button.active ? Theme.gold : Theme.white24
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        SvgIcon {
            visible: button.icon !== ""
            anchors.verticalCenter: parent.verticalCenter
            asset: button.icon
            size: 16
            color: Theme.white
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            textFormat: Text.PlainText
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
    }
}
