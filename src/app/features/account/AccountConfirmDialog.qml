import QtQuick
import Tessaro

// A yes-or-no question of the list manager: answers true for its filled button, nothing otherwise.
QuestionDialog {
    id: dialog
    objectName: "accountConfirmDialog"

    property string title
    property string text
    property string confirmLabel

    card.width: 420
    card.title: dialog.title
    card.titleName: "dialogTitle"
    card.titleSize: Theme.fontTitleSmall
    card.border.color: Theme.historyDialogBorder
    message: dialog.text
    messageName: "accountConfirmText"

    AccountButton {
        objectName: "accountConfirmCancel"
        text: AccountDataTexts.t.cancel
        onClicked: dialog.close()
    }
    AccountButton {
        objectName: "accountConfirmYes"
        filled: true
        focus: true
        text: dialog.confirmLabel
        onClicked: dialog.answer(true)
    }
}
