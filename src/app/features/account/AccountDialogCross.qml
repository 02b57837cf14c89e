import QtQuick
import Tessaro

// The cross in the corner of an account dialog's card.
FocusButton {
    width: 32
    height: 32
    radius: 16
    icon: "features/account/icons/ic_close.svg"
    iconSize: 18
    fill: active ? Theme.goldWash : "transparent"
    outline: active ? Theme.gold : "transparent"
}
