import QtQuick
import Tessaro

// The confirmation of a download's removal: answers "yes" for delete, nothing otherwise.
ShellDialog {
    id: dialog
    objectName: "downloadDeleteDialog"

    property string text

    function choose(value) {
        dialog.Navigator.done(value)
    }

    DialogCard {
        width: 400
        spacing: 16
        title: DownloadsTexts.deleteTitle

        Text {
            objectName: "downloadDeleteQuestion"
            width: parent.width
            text: "\u200F" + dialog.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
        Row {
            spacing: 8
            DownloadOutlinedButton {
                objectName: "downloadDeleteCancel"
                label: DownloadsTexts.cancel
                autofocus: true
                onPressed: dialog.choose("")
            }
            DownloadOutlinedButton {
                objectName: "downloadDeleteConfirm"
                label: DownloadsTexts.remove
                destructive: true
                onPressed: dialog.choose("yes")
            }
        }
    }
}
