import QtQuick
import Tessaro

// A round icon button of the TV form. Focused or hovered it takes an accent ring and a faint accent
// fill. Left and Right seek even from here; Up and Down move to the next button.
TvFocusable {
    id: button

    required property var playerState
    property string icon
    property real iconSize: 22
    signal pressed()

    width: 44
    height: 44
    selectHandler: function() { button.pressed() }
    keyHandler: (event, node) => button.playerState.controlKey(event.key, event.modifiers, event.phase)

    Rectangle {
        objectName: "ctrlDeco"
        anchors.fill: parent
        radius: width / 2
        color: button.active ? Theme.goldWash : Theme.heroPillFill
        border.width: button.active ? 2 : 1
        border.color: button.active ? Theme.gold : Theme.outline
    }

    SvgIcon {
        anchors.centerIn: parent
        asset: button.icon
        size: button.iconSize
        color: Theme.white
    }
}
