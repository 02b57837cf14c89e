import QtQuick
import QtQuick.Controls
import Tessaro

// The full-screen player. Until the player is built it shows the stream's title; callers already push
// it as they will push the real one: a full-screen page on the root navigator.
Page {
    id: page
    objectName: "tvPlayerScreen"
    // The PlayerStream to play.
    property var stream: null
    // The title id for resume and progress, or null for a trailer.
    property var contentId: null

    background: Rectangle { color: Theme.black }
    focus: true

    Label {
        anchors.centerIn: parent
        text: page.stream && page.stream.title !== undefined ? page.stream.title : ""
        color: Theme.white
        font.family: Theme.fontFamily
        font.pixelSize: 18
    }
}
