import QtQuick
import QtQuick.Controls
import Tessaro

// The home tab's root view.
FocusScope {
    id: screen
    objectName: "tvHomeScreen"
    // Hands the focus to the shell's menu (arrow-left on the first card of a list at its start).
    signal openMenu()
    // Puts `page` (a Component or a QML file URL) on the content navigator above the tab; `key` may be null.
    signal pushPage(var page, var key)

    Rectangle { anchors.fill: parent; color: "#FF000000" }
}
