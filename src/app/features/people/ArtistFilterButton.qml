import QtQuick
import Tessaro

// One filter of the directory's bar: its label, bold, centred in a 108 wide cell.
TvFocusable {
    id: button

    property string label
    signal tap()

    width: 108
    height: parent ? parent.height : 50
    selectHandler: function() { button.tap() }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        radius: Theme.radiusMedium
        color: button.active ? Theme.goldWash : "transparent"
        border.color: button.active ? Theme.gold : "transparent"
    }
    Text {
        anchors.centerIn: parent
        text: button.label
        textFormat: Text.PlainText
        color: Theme.white
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: Font.Bold
    }
}
