import QtQuick
import Tessaro

// A yes-or-no question of the list manager: answers true for its filled button, nothing otherwise.
ShellDialog {
    id: dialog
    objectName: "accountConfirmDialog"

    property string title
    property string text
    property string confirmLabel

    AccountDialogCard {
        width: 420
        title: dialog.title

        Text {
            objectName: "accountConfirmText"
            width: parent.width
            text: dialog.text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: Theme.white70
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
        Row {
            spacing: 8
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
                onClicked: dialog.Navigator.done(true)
            }
        }
    }
}
