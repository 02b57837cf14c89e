import QtQuick
import QtQuick.Controls
import Tessaro

// The change of the download folder: answers the path as typed (the state trims it), nothing for cancel.
ShellDialog {
    id: dialog
    objectName: "downloadFolderDialog"

    property string path

    function choose(value) {
        dialog.Navigator.done(value)
    }

    onOpened: field.forceActiveFocus()

    DialogCard {
        width: 568

        Text {
            text: DownloadsTexts.folderDialogTitle
            textFormat: Text.PlainText
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
        }
        Text {
            text: DownloadsTexts.folderPath
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontCaption
        }
        TextField {
            id: field
            objectName: "downloadFolderField"
            width: 520
            text: dialog.path
            LayoutMirroring.enabled: false
            horizontalAlignment: TextInput.AlignLeft
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            background: Rectangle {
                radius: Theme.radiusMedium
                color: Theme.surface
                border.width: field.activeFocus ? 2 : 1
                border.color: field.activeFocus ? Theme.gold : Theme.dialogButtonBorder
            }
            Keys.onReturnPressed: dialog.choose(field.text)
            Keys.onEnterPressed: dialog.choose(field.text)
        }
        Row {
            spacing: Theme.spaceXs
            DownloadOutlinedButton {
                objectName: "downloadFolderCancel"
                label: DownloadsTexts.cancel
                onPressed: dialog.choose("")
            }
            DownloadOutlinedButton {
                objectName: "downloadFolderSave"
                label: DownloadsTexts.save
                selected: true
                onPressed: dialog.choose(field.text)
            }
        }
    }
}
