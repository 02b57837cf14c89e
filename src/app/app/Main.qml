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

        // Dialogs above every route, oldest first; each is a ShellDialog (a Popup with back()).
        property var dialogs: []

        // Opens the dialog of a QML file with the properties; answers it, or null.
        function showDialog(page, properties) {
            const component = Qt.createComponent(page)
            const dialog = component.status === Component.Ready ? component.createObject(root, properties) : null
            if (!dialog) {
                console.warn("cannot show the dialog", page, component.errorString())
                return null
            }
            dialogs = openDialogs().concat([dialog])
            dialog.open()
            return dialog
        }

        // The dialogs shown and not closing, oldest first; a closed dialog destroys itself.
        function openDialogs() {
            dialogs = dialogs.filter(dialog => dialog && dialog.visible && !dialog.closing)
            return dialogs
        }
    }

    // The back action: Escape, Alt+Left or the Back key, and the mouse Back button (over a dialog, the
    // dialog takes that button itself). Popups that close on Escape take the key before it gets here.
    Shortcut {
        sequences: ["Escape", "Alt+Left", "Back"]
        context: Qt.ApplicationShortcut
        onActivated: root.back()
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.BackButton
        onClicked: root.back()
    }

    // Short messages of the whole window, above dialogs.
    MessageBar {}

    // The newest dialog takes the back request; else the current route may refuse it (the shell
    // handles it itself); else the top route pops.
    function back() {
        const dialogs = rootNavigator.openDialogs()
        if (dialogs.length > 0) {
            dialogs[dialogs.length - 1].back()
            return
        }
        const page = rootNavigator.currentItem
        if (page && typeof page.willPop === "function") {
            if (page.willPop())
                rootNavigator.pop()
            return
        }
        if (rootNavigator.depth > 1)
            rootNavigator.pop()
    }

    // Replaces the whole navigator with a named route, as the splash does when it is done.
    function replaceWithNamed(name) {
        const page = AppFrame.namedRoute(name)
        if (page.toString() !== "")
            rootNavigator.replace(null, page.toString())
    }
}
