import QtQuick
import QtQuick.Controls
import Tessaro

// The profile and password form of "/account/edit": three profile fields and their save button, then
// the two new-password fields and the change button, which waits while a change runs.
FocusScope {
    id: form
    objectName: "accountProfileForm"

    property DesktopAccountDataScreenState pageState

    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: Theme.spaceM

        AccountFormLabel { text: AccountDataTexts.t.displayName }
        AccountDataField {
            objectName: "displayNameField"
            width: parent.width
            focus: true
            source: form.pageState ? form.pageState.displayNameField : null
        }
        AccountFormLabel { text: AccountDataTexts.t.email }
        AccountDataField {
            objectName: "emailField"
            width: parent.width
            source: form.pageState ? form.pageState.emailField : null
        }
        AccountFormLabel { text: AccountDataTexts.t.mobile }
        AccountDataField {
            objectName: "mobileField"
            width: parent.width
            source: form.pageState ? form.pageState.mobileField : null
        }
        AccountButton {
            objectName: "saveProfileButton"
            filled: true
            text: AccountDataTexts.t.saveProfile
            onClicked: form.pageState.saveProfile()
        }

        Rectangle { width: parent.width; height: 1; color: Theme.divider }

        Text {
            width: parent.width
            text: AccountDataTexts.t.changePasswordHeading
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSubtitle
            font.weight: Font.Bold
        }
        AccountFormLabel { text: AccountDataTexts.t.newPassword }
        AccountDataField {
            objectName: "newPasswordField"
            width: parent.width
            secret: true
            source: form.pageState ? form.pageState.newPasswordField : null
        }
        AccountFormLabel { text: AccountDataTexts.t.repeatPassword }
        AccountDataField {
            objectName: "repeatPasswordField"
            width: parent.width
            secret: true
            source: form.pageState ? form.pageState.repeatPasswordField : null
        }
        AccountButton {
            objectName: "changePasswordButton"
            filled: true
            enabled: form.pageState && !form.pageState.changingPassword
            text: AccountDataTexts.t.changePassword
            onClicked: form.pageState.changePassword()
        }
    }
}
