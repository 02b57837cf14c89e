import QtQuick
import QtQuick.Controls
import Tessaro

// The root: every page right to left, one navigator of full-screen routes.
Item {
    id: root
    anchors.fill: parent
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
    Component.onCompleted: console.log("root", width, height, rootNavigator.depth, rootNavigator.currentItem)

    StackView {
        id: rootNavigator
        objectName: "rootNavigator"
        anchors.fill: parent
        initialItem: AppFrame.homeRoute
        focus: true
    }

    // Replaces the whole navigator with a named route, as the splash does when it is done.
    function replaceWithNamed(name) {
        const page = AppFrame.namedRoute(name)
        if (page.toString() !== "")
            rootNavigator.replace(null, page)
    }
}
