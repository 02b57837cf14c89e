import QtQuick
import Tessaro

// A round icon button of the TV form. Focused or hovered it takes an accent ring and a faint accent
// fill. Left and Right seek even from here; Up and Down move to the next button.
FocusButton {
    id: button

    required property var playerState

    width: 44
    height: 44
    iconSize: 22
    keyHandler: (event, node) => button.playerState.controlKey(event.key, event.modifiers, event.phase)
    faceName: "ctrlDeco"
    radius: width / 2
    fill: active ? Theme.goldWash : Theme.heroPillFill
    outlineWidth: active ? 2 : 1
    outline: active ? Theme.gold : Theme.outline
}
