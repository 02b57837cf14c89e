import QtQuick
import Tessaro

// The password reset dialog: e-mail, five-digit code, new password, each step with its title and
// primary button. PasswordResetDialogState decides; a click outside the card, the back action and
// the close button close it, and its state goes with it.
ShellDialog {
    id: dialog
    objectName: "passwordResetDialog"

    property PasswordResetDialogState resetState: null
    readonly property int step: resetState ? resetState.step : 0

    onClosed: if (resetState) resetState.dismiss()

    Connections {
        target: dialog.resetState
        function onFinished() { dialog.close() }
    }

    onStepChanged: Qt.callLater(focusStep)
    onOpened: focusStep()
    function focusStep() {
        if (step === 0)
            emailField.forceActiveFocus()
        else if (step === 1)
            codeField.forceActiveFocus()
        else
            newPasswordField.forceActiveFocus()
    }

    DialogCard {
        width: 420 + 48
        radius: Theme.radiusLarge
        color: Theme.cardFill
        border.width: 1
        border.color: Theme.historyDialogBorder
        title: dialog.resetState ? dialog.resetState.title : ""
        titleName: "resetTitle"

        AccountField {
            id: emailField
            objectName: "resetEmailField"
            width: parent.width
            visible: dialog.step === 0
            icon: "features/account/icons/ic_mail.svg"
            hint: AccountTexts.resetEmailHint
            text: dialog.resetState ? dialog.resetState.email : ""
            onEdited: value => dialog.resetState.email = value
            input.onAccepted: primary.clicked()
        }
        Text {
            objectName: "resetSentTo"
            width: parent.width
            visible: dialog.step === 1
            text: dialog.resetState ? dialog.resetState.sentTo : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
        }
        AccountField {
            id: codeField
            objectName: "resetCodeField"
            width: parent.width
            visible: dialog.step === 1
            icon: "assets/icons/ic_key.svg"
            hint: AccountTexts.resetCodeHint
            maximumLength: 5
            onEdited: value => dialog.resetState.code = value
            input.onAccepted: primary.clicked()
        }
        AccountField {
            id: newPasswordField
            objectName: "newPasswordField"
            width: parent.width
            visible: dialog.step === 2
            icon: "assets/icons/ic_key.svg"
            hint: AccountTexts.newPasswordHint
            secret: true
            onEdited: value => dialog.resetState.newPassword = value
            input.onAccepted: primary.clicked()
        }
        AccountField {
            objectName: "repeatPasswordField"
            width: parent.width
            visible: dialog.step === 2
            icon: "assets/icons/ic_key.svg"
            hint: AccountTexts.repeatHint
            secret: true
            onEdited: value => dialog.resetState.repeat = value
            input.onAccepted: primary.clicked()
        }
        Text {
            objectName: "resetMessage"
            width: parent.width
            visible: text.length > 0
            text: dialog.resetState ? dialog.resetState.message : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            color: Theme.errorText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
        Row {
            width: parent.width
            spacing: Theme.spaceXs

            AccountButton {
                id: primary
                objectName: "resetPrimary"
                width: (parent.width - 8) / 2
                filled: true
                enabled: dialog.resetState && !dialog.resetState.busy
                spinning: dialog.resetState ? dialog.resetState.busy : false
                text: dialog.resetState ? dialog.resetState.primaryLabel : ""
                onClicked: dialog.resetState.submit()
            }
            AccountButton {
                objectName: "resetClose"
                width: (parent.width - 8) / 2
                text: AccountTexts.close
                onClicked: dialog.close()
            }
        }
    }
}
