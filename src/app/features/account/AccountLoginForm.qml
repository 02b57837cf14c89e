import QtQuick
import QtQuick.Controls
import Tessaro

// The login and registration form: a 760-wide card, centred and scrollable, under its title and the
// close button. TvAccountScreenState checks and sends; this file lays out and forwards.
FocusScope {
    id: form
    objectName: "accountLoginForm"

    required property TvAccountScreenState accountState
    readonly property bool registerMode: accountState.registerMode

    function focusFirst() {
        usernameField.forceActiveFocus()
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: block.height + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Item {
            id: block
            x: Math.max(24, (scroller.width - width) / 2)
            y: 24
            width: Math.min(760, scroller.width - 48)
            height: heading.height + 16 + card.height

            // In the mirrored layout "left" is the right edge: the title on the right, the cross on
            // the left, level with it.
            Text {
                id: heading
                objectName: "accountFormTitle"
                anchors.left: parent.left
                anchors.right: closeButton.left
                anchors.verticalCenter: closeButton.verticalCenter
                text: form.registerMode ? AccountTexts.registerText : AccountTexts.loginTitle
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
            }
            AccountCloseButton {
                id: closeButton
                objectName: "accountCloseButton"
                anchors.right: parent.right
                anchors.top: parent.top
                onClicked: form.accountState.close()
            }

            Rectangle {
                id: card
                anchors.top: closeButton.bottom
                anchors.topMargin: Theme.spaceXl
                width: parent.width
                height: column.height + 48
                radius: Theme.radiusLarge
                color: Theme.cardFill
                border.width: 1
                border.color: Theme.outline

                Column {
                    id: column
                    x: 24
                    y: 24
                    width: parent.width - 48
                    spacing: Theme.spaceL

                    AccountModeSwitch {
                        objectName: "accountModeSwitch"
                        width: parent.width
                        registerMode: form.registerMode
                        onChosen: value => form.accountState.chooseRegister(value)
                    }
                    AccountField {
                        id: usernameField
                        objectName: "usernameField"
                        width: parent.width
                        focus: true
                        icon: "features/account/icons/ic_at.svg"
                        hint: form.registerMode ? AccountTexts.userHint : AccountTexts.loginUserHint
                        text: form.accountState.username
                        onEdited: value => form.accountState.username = value
                        input.onAccepted: submit.clicked()
                    }
                    AccountField {
                        objectName: "emailField"
                        width: parent.width
                        visible: form.registerMode
                        icon: "features/account/icons/ic_mail.svg"
                        hint: AccountTexts.emailHint
                        text: form.accountState.email
                        onEdited: value => form.accountState.email = value
                        input.onAccepted: submit.clicked()
                    }
                    AccountField {
                        objectName: "mobileField"
                        width: parent.width
                        visible: form.registerMode
                        icon: "features/account/icons/ic_phone.svg"
                        hint: AccountTexts.mobileHint
                        text: form.accountState.mobile
                        onEdited: value => form.accountState.mobile = value
                        input.onAccepted: submit.clicked()
                    }
                    AccountField {
                        objectName: "passwordField"
                        width: parent.width
                        icon: "assets/icons/ic_key.svg"
                        hint: AccountTexts.passwordHint
                        secret: true
                        text: form.accountState.password
                        onEdited: value => form.accountState.password = value
                        input.onAccepted: submit.clicked()
                    }
                    Text {
                        objectName: "accountMessage"
                        width: parent.width
                        visible: text.length > 0
                        text: form.accountState.message
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignLeft
                        color: Theme.errorText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSmall
                    }
                    AccountButton {
                        id: submit
                        objectName: "accountSubmit"
                        width: parent.width
                        height: Math.max(48, implicitHeight)
                        filled: true
                        enabled: !form.accountState.busy
                        spinning: form.accountState.busy
                        text: form.registerMode ? AccountTexts.registerText : AccountTexts.loginTitle
                        onClicked: form.registerMode ? form.accountState.registerAccount() : form.accountState.login()
                    }
                    Item {
                        width: parent.width
                        height: 44
                        visible: !form.registerMode
                        LayoutMirroring.enabled: false
                        LayoutMirroring.childrenInherit: true

                        // From the right edge: the forgotten password link on the right, the QR login on the
                        // left, and Tab in reading order.
                        Row {
                            anchors.fill: parent
                            spacing: Theme.spaceXs
                            layoutDirection: Qt.RightToLeft

                            AccountButton {
                                objectName: "forgotPasswordButton"
                                width: (parent.width - 8) / 2
                                height: parent.height
                                enabled: !form.accountState.busy
                                text: AccountTexts.forgotPassword
                                onClicked: form.accountState.showForgotPassword()
                            }
                            AccountButton {
                                objectName: "easyLoginButton"
                                width: (parent.width - 8) / 2
                                height: parent.height
                                enabled: !form.accountState.busy
                                text: AccountTexts.easyLoginButton
                                onClicked: form.accountState.startQrLogin()
                            }
                        }
                    }
                }
            }
        }
    }
}
