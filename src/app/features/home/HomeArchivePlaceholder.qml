import QtQuick
import QtQuick.Controls
import Tessaro

// Stands in for the archive page until it is built: a row's see-all opens it with the row's filters and
// title, so the home tab already opens the archive the way it will open the real one.
Page {
    id: page
    objectName: "homeArchivePlaceholder"

    // SearchFilters
    property var initialFilters: null
    // The heading is the page's own title.
    property bool showBack: false

    background: Rectangle { color: Theme.black }
    focus: true

    Label {
        objectName: "archiveTitle"
        anchors.centerIn: parent
        text: page.title
        textFormat: Text.PlainText
        color: Theme.white
        font.family: Theme.fontFamily
        font.pixelSize: 18
    }
}
