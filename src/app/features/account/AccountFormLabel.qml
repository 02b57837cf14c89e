import QtQuick
import Tessaro

// The label above a field of the account data forms.
Text {
    width: parent ? parent.width : implicitWidth
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignLeft
    color: Theme.white70
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSmall
}
