import QtQuick
import QtQuick.Controls
import Tessaro

// Stands in for the artist page until it is built: a cast pill opens it with the member's term id and
// name, so the title page already opens it the way it will open the real one.
Page {
    id: page
    objectName: "artistPagePlaceholder"

    property string termId
    property string name

    background: Rectangle { color: Theme.black }
    focus: true

    Label {
        objectName: "artistName"
        anchors.centerIn: parent
        text: page.name
        textFormat: Text.PlainText
        color: Theme.white
        font.family: Theme.fontFamily
        font.pixelSize: 18
    }
}
