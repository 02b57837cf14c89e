import QtQuick
import QtQuick.Layouts
import Tessaro

// The stand-in for a dialog whose screen is not built yet: its name, dismissed by the barrier or back.
ShellDialog {
    id: dialog
    objectName: "placeholderDialog"

    property string title

    TvDialogCard {
        Text {
            Layout.fillWidth: true
            text: dialog.title
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitleSmall
        }
    }
}
