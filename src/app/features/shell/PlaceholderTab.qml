import QtQuick
import Tessaro

// The root page of a tab without a screen of its own: its key in the middle of a black page. The key's
// focus view takes the keyboard focus after the first frame and handles no keys, so back and the arrow
// keys go on to the shell.
Rectangle {
    id: tab
    objectName: "placeholderTab"

    property string title

    color: Theme.black

    TvFocusable {
        objectName: "placeholderFocus"
        anchors.centerIn: parent
        autofocus: true

        Text {
            text: tab.title
            textFormat: Text.PlainText
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitleSmall
        }
    }
}
