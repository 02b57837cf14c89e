import QtQuick
import QtQuick.Controls
import Tessaro

// The page of one title. Until title pages are built it shows the title id, so every caller already
// opens it the way it will open the real page: pushed as a plain page on the navigator it chooses.
Page {
    id: page
    objectName: "tvDetailScreen"
    // The title id as text ("id" is taken by QML itself).
    property string titleId
    // The list item the user came from, or null.
    property var item: null

    background: Rectangle { color: Theme.black }
    focus: true

    Label {
        anchors.centerIn: parent
        text: page.titleId
        color: Theme.white
        font.family: Theme.fontFamily
        font.pixelSize: 18
    }
}
