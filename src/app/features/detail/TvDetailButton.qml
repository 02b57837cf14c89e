import QtQuick
import Tessaro

// A pill button of the TV header band: icon and label, filled with the accent colour when primary;
// an accent border (and for the others a faint accent tint) while focused or hovered.
FocusButton {
    property bool primary: false

    implicitHeight: 48
    padding: 20
    spacing: 8
    iconSize: 20
    fadeDuration: 150
    outlineWidthDuration: 150
    radius: Theme.radiusPill
    fill: primary ? Theme.gold : active ? Theme.goldWash : Theme.rowControlFill
    outlineWidth: active ? 2 : 0
    outline: primary ? Theme.white : Theme.gold
    labelColor: primary ? Theme.onGoldRail : Theme.white
    fontSize: 16
    fontWeight: Font.Medium
}
