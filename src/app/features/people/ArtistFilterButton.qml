import QtQuick
import Tessaro

// One filter of the directory's bar: its label, bold, centred in a 108 wide cell.
FocusButton {
    width: 108
    height: parent ? parent.height : 50
    inset: 4
    fill: active ? Theme.goldWash : "transparent"
    outline: active ? Theme.gold : "transparent"
    fontWeight: Font.Bold
}
