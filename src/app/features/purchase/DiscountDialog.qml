import QtQuick
import Tessaro

// The discount dialog of a plan purchase: the optional code, its check and the way on to payment.
// DiscountDialogState decides; a click outside and the back action end it as cancel does.
ShellDialog {
    id: dialog
    objectName: "discountDialog"

    property DiscountDialogState dialogState: null
    // The back action is cancel, and like it waits for a running check.
    backDismissible: dialogState ? dialogState.canCancel : true

    onClosed: if (dialogState) dialogState.dismiss()
    onOpened: codeField.forceActiveFocus()

    Connections {
        target: dialog.dialogState
        function onFinished() { dialog.close() }
    }

    DialogCard {
        width: 420 + 48
        radius: Theme.radiusLarge
        color: Theme.cardFill
        border.width: 1
        border.color: Theme.historyDialogBorder
        title: dialog.dialogState ? dialog.dialogState.title : ""

        AccountField {
            id: codeField
            objectName: "discountField"
            width: parent.width
            hint: PurchaseTexts.discountLabel
            icon: "assets/icons/ic_key.svg"
            text: dialog.dialogState ? dialog.dialogState.input : ""
            onEdited: text => { if (dialog.dialogState) dialog.dialogState.input = text }
        }
        Text {
            objectName: "discountMessage"
            width: parent.width
            visible: text !== ""
            text: dialog.dialogState ? dialog.dialogState.message : ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: dialog.dialogState && dialog.dialogState.acceptedCode !== "" ? Theme.gold : Theme.errorText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
        Row {
            spacing: Theme.spaceS
            AccountButton {
                objectName: "discountCancel"
                width: 120
                text: PurchaseTexts.cancel
                enabled: dialog.dialogState ? dialog.dialogState.canCancel : false
                onClicked: dialog.dialogState.cancel()
            }
            AccountButton {
                objectName: "discountCheck"
                width: 130
                text: PurchaseTexts.checkCode
                spinning: dialog.dialogState ? dialog.dialogState.busy : false
                enabled: dialog.dialogState ? dialog.dialogState.canCheck : false
                onClicked: dialog.dialogState.check()
            }
            AccountButton {
                objectName: "discountContinue"
                width: 150
                filled: true
                text: PurchaseTexts.continueText
                enabled: dialog.dialogState ? dialog.dialogState.canContinue : false
                onClicked: dialog.dialogState.proceed()
            }
        }
    }
}
