import QtQuick
import Tessaro

// What to do with a wide history card: go on watching (the title page) or remove the entry. Answers
// "continue", "delete", or nothing when dismissed.
ShellDialog {
    id: dialog
    objectName: "historyActionDialog"

    property string title

    function choose(value) {
        dialog.Navigator.done(value)
    }

    Rectangle {
        width: 360
        height: column.implicitHeight + 40
        radius: Theme.radiusLarge
        color: Theme.historyDialogFill
        border.width: 1
        border.color: Theme.historyDialogBorder

        Column {
            id: column
            x: 20
            y: 20
            width: parent.width - 40

            Text {
                objectName: "historyActionTitle"
                width: parent.width
                text: dialog.title
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.weight: Font.Bold
            }
            Item { width: 1; height: 18 }
            HistoryDialogButton {
                objectName: "historyActionContinue"
                width: parent.width
                label: HistoryTexts.continueWatching
                autofocus: true
                onPressed: dialog.choose("continue")
            }
            Item { width: 1; height: 9 }
            HistoryDialogButton {
                objectName: "historyActionDelete"
                width: parent.width
                destructive: true
                label: HistoryTexts.removeFromHistory
                onPressed: dialog.choose("delete")
            }
        }
    }
}
