import QtQuick
import Tessaro

// A button of the shell's dialogs.
FocusButton {
    implicitHeight: 48
    ensureVisible: false
    alignment: 0.5
    trackContent: false
    faceName: "dialogButtonFace"
    fadeDuration: Theme.durationFade
    fill: active ? Theme.goldWash : Theme.goldClear
    outlineWidth: active ? 2 : 1
    outline: active ? Theme.gold : Theme.outline
}
