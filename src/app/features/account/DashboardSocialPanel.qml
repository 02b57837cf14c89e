import QtQuick
import Tessaro

// A social link of the dashboard: its icon and title; one without a link does not react.
TvFocusable {
    id: panel

    property string title
    property string icon
    property string link
    signal pressed()

    height: 64
    selectHandler: panel.link !== "" ? function() { panel.pressed() } : null

    DashboardBox {
        anchors.fill: parent
        border.width: panel.active && panel.link !== "" ? 2 : 1
        border.color: panel.active && panel.link !== "" ? Theme.gold : Theme.outline

        Row {
            anchors.left: parent.left
            anchors.leftMargin: Theme.spaceXl
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spaceS
            SvgIcon {
                anchors.verticalCenter: parent.verticalCenter
                asset: panel.icon
                size: 22
                color: Theme.gold
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: panel.title
                textFormat: Text.PlainText
                color: panel.link !== "" ? Theme.white : Theme.white65
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                font.weight: Font.Bold
            }
        }
    }
}
