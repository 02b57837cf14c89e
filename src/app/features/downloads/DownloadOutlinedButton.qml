import QtQuick
import Tessaro

// An outlined button of the downloads page; `selected` fills it with the accent colour, `destructive`
// draws it in red.
FocusButton {
    property bool selected: false
    property bool destructive: false

    height: 38
    fill: selected ? Theme.gold : Theme.dialogButtonFill
    outlineWidth: active ? 2 : 1
    outline: active ? Theme.white : destructive ? Theme.errorOutline : selected ? Theme.gold : Theme.dialogButtonBorder
    labelColor: selected ? Theme.black : destructive ? Theme.errorSoft : Theme.white
    fontSize: Theme.fontSmall
    fontWeight: Font.Bold
}
