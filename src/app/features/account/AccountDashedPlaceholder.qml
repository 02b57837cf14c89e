import QtQuick
import Tessaro

// A placeholder of the list manager: a text and a new list button in a box with a dashed outline.
Item {
    id: box

    property alias text: label.text
    property alias radius: outline.radius
    signal create()

    DashedRoundBorder {
        id: outline
        objectName: "dashedOutline"
        anchors.fill: parent
        color: Theme.white24
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: Theme.spaceXl

        Text {
            id: label
            width: parent.width
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.white65
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
        }
        AccountButton {
            anchors.horizontalCenter: parent.horizontalCenter
            filled: true
            text: AccountDataTexts.t.newList
            onClicked: box.create()
        }
    }
}
