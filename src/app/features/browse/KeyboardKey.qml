import QtQuick
import Tessaro

// One key of the on-screen keyboard: gold-framed while focused or under the pointer.
TvFocusable {
    id: key

    property string label
    property bool wide: false
    // The layout switch: a smaller label that stays white.
    property bool switchKey: false
    property real unit: 46
    signal pressed()

    selectHandler: function() { key.pressed() }
    alignment: 0.5
    ensureVisible: false
    trackContent: false
    width: (wide ? unit * 2.5 : unit) + 6
    height: (switchKey ? 40 : unit) + 6

    Rectangle {
        objectName: "keyFace"
        x: 3
        y: 3
        width: key.width - 6
        height: key.height - 6
        radius: 10
        color: key.active ? Theme.goldWash : Theme.cardFill
        border.width: key.active ? 2 : 1
        border.color: key.active ? Theme.gold : Theme.outline

        Text {
            anchors.centerIn: parent
            text: key.label
            textFormat: Text.PlainText
            color: key.active && !key.switchKey ? Theme.gold : Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: key.switchKey ? Theme.fontSmall : Theme.fontSubtitle
        }
    }
}
