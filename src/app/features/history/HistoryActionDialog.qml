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

    DialogCard {
        width: 360
        inset: 20
        spacing: 0
        radius: Theme.radiusLarge
        color: Theme.historyDialogFill
        border.width: 1
        border.color: Theme.historyDialogBorder
        title: dialog.title
        titleName: "historyActionTitle"
        titleSize: 18
        titleAlignment: Text.AlignHCenter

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
