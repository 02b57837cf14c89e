import QtQuick
import QtQuick.Controls
import Tessaro

// The root: every page right to left, one navigator of full-screen routes with the dialogs above them.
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
        focus: true
        Component.onCompleted: AppServices.rootNavigator.stack = rootNavigator
    }

    // The back action: Escape, Alt+Left or the Back key, and the mouse Back button (over a dialog, the
    // dialog takes that button itself). Popups that close on Escape take the key before it gets here.
    Shortcut {
        sequences: ["Escape", "Alt+Left", "Back"]
        context: Qt.ApplicationShortcut
        onActivated: AppServices.rootNavigator.back()
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.BackButton
        onClicked: AppServices.rootNavigator.back()
    }

    // Short messages of the whole window, above dialogs; made with the first message, which the first
    // frame never shows.
    Loader {
        id: messageBar
        active: false
        sourceComponent: MessageBar {}
        Component.onCompleted: active = MessageBars.showing
        Connections {
            target: MessageBars
            enabled: !messageBar.active
            function onCurrentChanged() {
                if (MessageBars.showing)
                    messageBar.active = true
            }
        }
    }
}
