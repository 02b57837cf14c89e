import QtQuick
import Tessaro

// One fact of a download card: the label and a blank in the link's tone, then the value.
Row {
    id: field

    property string label
    property string value
    property color tone: Theme.gold

    Text {
        text: field.label + " "
        textFormat: Text.PlainText
        color: field.tone
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        font.weight: Theme.weightMedium
    }
    Text {
        text: field.value
        textFormat: Text.PlainText
        color: Theme.white
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
    }
}
