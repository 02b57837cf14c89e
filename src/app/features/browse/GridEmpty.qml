import QtQuick
import Tessaro

// What a list page shows without titles.
Item {
    Text {
        objectName: "gridEmpty"
        anchors.centerIn: parent
        text: BrowseTexts.nothingFound
        textFormat: Text.PlainText
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontLead
    }
}
