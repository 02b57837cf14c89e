import QtQuick
import Tessaro

// An action of the removal dialog: a text button, or a filled one when given a `fill`.
FocusButton {
    property color textColor: Theme.white

    radius: Theme.radiusPill
    outlineWidth: active ? 2 : 0
    outline: Theme.gold
    labelColor: textColor
    fontWeight: Theme.weightDemiBold
}
