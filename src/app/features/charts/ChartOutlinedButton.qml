import QtQuick
import Tessaro

// An outlined button of the charts and the categories dialog: a label, optionally after an icon.
FocusButton {
    radius: Theme.radiusPill
    fill: active ? Theme.goldWash : "transparent"
    outlineWidth: active ? 2 : 1
    outline: active ? Theme.gold : Theme.white24
}
