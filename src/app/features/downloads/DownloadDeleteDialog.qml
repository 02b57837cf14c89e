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

    Rectangle {
        width: 400
        height: column.implicitHeight + 48
        radius: Theme.radiusDeleteDialog
        color: Theme.deleteDialogFill

        Column {
            id: column
            x: 24
            y: 24
            width: parent.width - 48
            spacing: 16

            Text {
                width: parent.width
                text: "حذف دانلود"
                textFormat: Text.PlainText
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: 19
                font.weight: Font.Bold
            }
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
                    label: "انصراف"
                    autofocus: true
                    onPressed: dialog.choose("")
                }
                DownloadOutlinedButton {
                    objectName: "downloadDeleteConfirm"
                    label: "حذف"
                    destructive: true
                    onPressed: dialog.choose("yes")
                }
            }
        }
    }
}
