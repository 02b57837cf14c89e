import QtQuick
import QtQuick.Controls
import Tessaro

// The window's message bar at the bottom of the window. It lives in the window's overlay above every
// dialog and sheet, takes no focus and no clicks away from the page; what it shows and for how long
// is decided by MessageBars. The root view holds the one instance.
Popup {
    id: bar
    objectName: "messageBar"

    // Kept while the bar fades out, so the last message does not vanish first.
    property string shownText: MessageBars.text
    property bool shownProgress: MessageBars.progress

    parent: Overlay.overlay
    z: 10000
    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose
    visible: MessageBars.showing
    x: 0
    y: parent ? parent.height - height : 0
    width: parent ? parent.width : 0
    leftPadding: Theme.space4xl
    rightPadding: Theme.space4xl
    topPadding: Theme.spaceL
    bottomPadding: Theme.spaceL

    Connections {
        target: MessageBars
        function onCurrentChanged() {
            if (MessageBars.showing) {
                bar.shownText = MessageBars.text
                bar.shownProgress = MessageBars.progress
            }
        }
    }

    background: Rectangle {
        objectName: "messageBarBackground"
        color: Theme.messageBar
    }

    contentItem: Row {
        spacing: Theme.spaceM
        layoutDirection: Qt.RightToLeft

        // The default style's busy indicator is dark on the bar's colour.
        LoadingSpinner {
            objectName: "messageBarSpinner"
            visible: bar.shownProgress
            width: 20
            height: 20
            stroke: 2.5
            color: Theme.gold
            anchors.verticalCenter: parent.verticalCenter
        }

        Text {
            width: parent.width - (bar.shownProgress ? 32 : 0)
            anchors.verticalCenter: parent.verticalCenter
            text: bar.shownText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignRight
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
        }
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.durationFade }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Theme.durationFade }
    }
}
