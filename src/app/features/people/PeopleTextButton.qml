import QtQuick
import Tessaro

// A text button in the accent colour; with an icon and an outline it is the pages' back button.
TvFocusable {
    id: button

    property string text
    property string icon: ""
    property bool outlined: false
    signal tap()

    width: row.width + 28
    height: 38
    selectHandler: function() { button.tap() }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusPill
        color: button.active ? Theme.goldWash : "transparent"
        border.color: button.active ? Theme.gold : button.outlined ? Theme.white24 : "transparent"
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
            color: button.outlined ? Theme.white : Theme.gold
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.Bold
        }
    }
}
