import QtQuick
import Tessaro

// A pill of the TV form: quality, subtitles or speed.
TvFocusable {
    id: pill

    required property var playerState
    property string label
    signal pressed()

    height: 38
    width: caption.implicitWidth + 32
    ensureVisible: true
    selectHandler: function() { pill.pressed() }
    keyHandler: (event, node) => pill.playerState.controlKey(event.key, event.modifiers, event.phase)

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: pill.active ? Theme.goldWash : Theme.heroPillFill
        border.width: pill.active ? 2 : 1
        border.color: pill.active ? Theme.gold : Theme.white24
    }

    Text {
        id: caption
        anchors.centerIn: parent
        text: pill.label
        textFormat: Text.PlainText
        color: Theme.white
        font.family: Theme.fontFamily
        font.pixelSize: 14
    }
}
