import QtQuick
import Tessaro

// A pill of the TV form: quality, subtitles or speed.
FocusButton {
    id: pill

    required property var playerState

    height: 38
    ensureVisible: true
    keyHandler: (event, node) => pill.playerState.controlKey(event.key, event.modifiers, event.phase)
    radius: height / 2
    fill: active ? Theme.goldWash : Theme.heroPillFill
    outlineWidth: active ? 2 : 1
    outline: active ? Theme.gold : Theme.white24
}
