import QtQuick
import Tessaro

// Adding a title to a list: the title id in the page's addItemIdField; answers true for add.
ShellDialog {
    id: dialog
    objectName: "accountAddTitleDialog"

    property DesktopAccountDataScreenState pageState

    AccountDialogCard {
        width: 420
        title: AccountDataTexts.t.addTitleToList

        AccountDataField {
            objectName: "addItemIdField"
            width: parent.width
            focus: true
            hint: AccountDataTexts.t.titleIdHint
            source: dialog.pageState ? dialog.pageState.addItemIdField : null
            Component.onCompleted: input.inputMethodHints = Qt.ImhDigitsOnly
        }
        Row {
            spacing: Theme.spaceXs
            AccountButton {
                text: AccountDataTexts.t.cancel
                onClicked: dialog.close()
            }
            AccountButton {
                objectName: "addTitleConfirm"
                filled: true
                text: AccountDataTexts.t.add
                onClicked: dialog.Navigator.done(true)
            }
        }
    }
}
