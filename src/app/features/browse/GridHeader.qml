import QtQuick
import Tessaro

// The heading of a grid page.
Text {
    textFormat: Text.PlainText
    color: Theme.white
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontHeadlineSmall
    font.weight: Font.Bold
    elide: Text.ElideRight
}
