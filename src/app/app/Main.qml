import QtQuick
import QtQuick.Controls
import Tessaro

// The root: every page right to left, one navigator of full-screen routes.
Item {
    id: root
    // The host window's content item becomes the parent after creation.
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true

    StackView {
        id: rootNavigator
        objectName: "rootNavigator"
        anchors.fill: parent
        // StackView loads a page from a URL only when it is given as text.
        initialItem: AppFrame.homeRoute.toString()
        focus: true
    }

    // Short messages of the whole window, above dialogs.
    MessageBar {}

    // Replaces the whole navigator with a named route, as the splash does when it is done.
    function replaceWithNamed(name) {
        const page = AppFrame.namedRoute(name)
        if (page.toString() !== "")
            rootNavigator.replace(null, page.toString())
    }
}
