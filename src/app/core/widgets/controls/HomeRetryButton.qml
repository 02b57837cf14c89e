import QtQuick
import Tessaro

// The retry button of a failed view: takes the focus once it is on screen.
FocusButton {
    objectName: "homeRetryButton"

    padding: Theme.space4xl
    implicitHeight: 48
    autofocus: true
    ensureVisible: false
    alignment: 0.5
    trackContent: false
    fill: active ? Theme.goldWash : Theme.cardFill
    outlineWidth: active ? 2 : 1
    outline: active ? Theme.gold : Theme.outline
    fontWeight: Theme.weightMedium
}
