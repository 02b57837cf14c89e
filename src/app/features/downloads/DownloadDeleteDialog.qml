import QtQuick
import Tessaro

// The confirmation of a download's removal: answers true for delete, nothing otherwise.
QuestionDialog {
    id: dialog
    objectName: "downloadDeleteDialog"

    property string text

    card.width: 400
    card.spacing: Theme.spaceXl
    card.title: DownloadsTexts.deleteTitle
    message: dialog.text
    messageName: "downloadDeleteQuestion"
    messageColor: Theme.textSecondary

    DownloadOutlinedButton {
        objectName: "downloadDeleteCancel"
        label: DownloadsTexts.cancel
        autofocus: true
        onPressed: dialog.close()
    }
    DownloadOutlinedButton {
        objectName: "downloadDeleteConfirm"
        label: DownloadsTexts.remove
        destructive: true
        onPressed: dialog.answer(true)
    }
}
