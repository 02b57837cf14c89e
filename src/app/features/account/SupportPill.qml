import QtQuick
import Tessaro

// A small rounded label of the support desk: a status, a department or a count.
Rectangle {
    id: pill

    property alias text: label.text
    property bool accent: false

    width: label.implicitWidth + 20
    height: 24
    radius: 12
    color: accent ? Theme.goldWash : Theme.surface
    border.color: accent ? Theme.gold : Theme.outline

    Text {
        id: label
        anchors.centerIn: parent
        textFormat: Text.PlainText
        color: pill.accent ? Theme.gold : Theme.white70
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontCaption
    }
}
