import QtQuick
import QtQuick.Controls
import Tessaro

// A dialog of the root navigator: above every route, over a barrier of black at 54 %, its card centred.
// The root navigator opens it by its route; the back action reaches the newest dialog's back().
Popup {
    id: dialog

    // A click on the barrier closes the dialog.
    property bool barrierDismissible: true
    // A back request (Escape, Alt+Left, the mouse Back button) closes the dialog.
    property bool backDismissible: true
    default property alias card: holder.data
    // Set once the dialog starts to close: it takes no more back requests.
    property bool closing: false

    function back() {
        if (backDismissible)
            close()
    }

    Navigator.handlesBack: true
    Navigator.onBackRequested: back()

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    dim: false
    focus: true
    // The barrier and the back action decide; Escape reaches the root's back action.
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        objectName: "dialogBarrier"
        color: Theme.barrier
    }

    contentItem: Item {
        // The overlay is outside the root's mirrored tree.
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
        TvFocusTraversal.route: true

        MouseArea {
            objectName: "dialogBarrierArea"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.BackButton
            onClicked: mouse => {
                if (mouse.button === Qt.BackButton) {
                    dialog.back()
                    return
                }
                const inside = holder.contains(mapToItem(holder, mouse.x, mouse.y))
                if (!inside && dialog.barrierDismissible)
                    dialog.close()
            }
        }

        Item {
            id: holder
            anchors.centerIn: parent
            width: childrenRect.width
            height: childrenRect.height
        }
    }

    onAboutToHide: closing = true
    onAboutToShow: FocusReturn.remember()
    onClosed: {
        FocusReturn.giveBack()
        destroy()
    }

    // Keys belong to the dialog while it is shown: a view behind it that takes the focus by itself (a
    // tile's autofocus after its first frame) gives it back. Another popup keeps what it took.
    onActiveFocusChanged: {
        if (!activeFocus && visible && !closing)
            Qt.callLater(keepFocus)
    }
    function keepFocus() {
        if (activeFocus || !visible || closing)
            return
        for (let item = contentItem.Window.activeFocusItem; item; item = item.parent) {
            if (item === Overlay.overlay)
                return
        }
        forceActiveFocus()
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.durationFade; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Theme.durationFade }
    }
}
