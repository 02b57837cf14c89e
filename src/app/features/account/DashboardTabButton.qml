import QtQuick
import Tessaro

// One button of the dashboard's tab strip: the selected one filled with the accent, the logout one in
// red. The look changes over 170 ms.
FocusButton {
    property bool selected: false
    property bool logout: false

    padding: Theme.space2xl
    height: 40
    faceName: "tabFace"
    fadeDuration: Theme.durationFocusScale
    radius: height / 2
    fill: selected ? Theme.gold : (active ? Theme.goldWash : "transparent")
    outlineWidth: active ? 2 : 1
    outline: active ? Theme.gold : (logout ? Theme.badgeInactiveBorder : Theme.outline)
    labelColor: selected ? Theme.black : (logout ? Theme.badgeInactiveText : Theme.white)
    fontWeight: Font.Bold
}
