import QtQuick
import Tessaro

// A pill button of the TV header band: icon and label, filled with the accent colour when primary;
// an accent border (and for the others a faint accent tint) while focused or hovered.
FocusButton {
    property bool primary: false

    implicitHeight: 48
    padding: Theme.space3xl
    spacing: Theme.spaceXs
    iconSize: 20
    fadeDuration: 150
    outlineWidthDuration: 150
    radius: Theme.radiusPill
    fill: primary ? Theme.gold : active ? Theme.goldWash : Theme.rowControlFill
    outlineWidth: active ? 2 : 0
    outline: primary ? Theme.white : Theme.gold
    labelColor: primary ? Theme.onGoldRail : Theme.white
    fontSize: Theme.fontLead
    fontWeight: Theme.weightMedium
}
