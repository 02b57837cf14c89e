import QtQuick
import Tessaro

// A full-width outlined button of the history card's dialog; the destructive one is darker with a red
// outline. The focus ring replaces the outline while the button is focused or hovered.
FocusButton {
    property bool destructive: false

    height: 44
    fill: destructive ? Theme.historyDialogFill : Theme.dialogButtonFill
    outlineWidth: active ? 2 : 1
    outline: active ? Theme.gold : destructive ? Theme.errorOutline : Theme.dialogButtonBorder
    fontWeight: Font.Bold
}
