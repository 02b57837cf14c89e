import QtQuick
import Tessaro

// A text button in the accent colour; with an icon and an outline it is the pages' back button.
FocusButton {
    property bool outlined: false

    height: 38
    padding: Theme.spaceL
    radius: Theme.radiusPill
    fill: active ? Theme.goldWash : "transparent"
    outline: active ? Theme.gold : outlined ? Theme.white24 : "transparent"
    labelColor: outlined ? Theme.white : Theme.gold
    iconColor: Theme.white
    fontWeight: Font.Bold
}
