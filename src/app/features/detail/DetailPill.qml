import QtQuick
import Tessaro

// A rounded pill of the wide title page: the text and an optional icon before it, in the accent colour
// when highlighted; it takes clicks only when it is clickable, through a PointerFaces over it.
KeyFace {
    id: pill

    property string text
    property bool highlighted: false
    property string icon

    clickable: false
    implicitWidth: row.implicitWidth + 24
    implicitHeight: 32
    radius: Theme.radiusPill
    color: Theme.heroPillFill
    border.width: activeFocus ? 2 : 1
    border.color: activeFocus ? Theme.white : highlighted ? Theme.gold : Theme.heroPillBorder

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.space2xs

        SvgIconPainter {
            visible: pill.icon !== ""
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            asset: pill.icon
            color: pill.highlighted ? Theme.gold : Theme.white
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: pill.text
            textFormat: Text.PlainText
            color: pill.highlighted ? Theme.gold : Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
    }
}
