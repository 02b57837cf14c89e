import QtQuick
import QtQuick.Controls
import Tessaro

// The QR login view: the code of the approval address as a QR image, the countdown, the address and
// the code as text and one status line. TvAccountScreenState runs the login and its poll.
FocusScope {
    id: view
    objectName: "accountQrView"

    required property TvAccountScreenState accountState

    function focusFirst() {
        backButton.forceActiveFocus()
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            x: Math.max(24, (scroller.width - width) / 2)
            y: 24
            width: Math.min(760, scroller.width - 48)
            spacing: Theme.spaceXl

            // Left to right: the cross, a flexible space, the title.
            Item {
                width: parent.width
                height: 44
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true

                AccountCloseButton {
                    objectName: "qrCloseButton"
                    anchors.left: parent.left
                    onClicked: view.accountState.close()
                }
                Text {
                    objectName: "qrTitle"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: AccountTexts.easyLogin
                    textFormat: Text.PlainText
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                }
            }

            Rectangle {
                width: parent.width
                height: panel.height + 40
                radius: Theme.radiusLarge
                color: Theme.cardFill
                border.width: 1
                border.color: Theme.outline

                Column {
                    id: panel
                    x: 20
                    y: 20
                    width: parent.width - 40
                    spacing: Theme.spaceL

                    AccountButton {
                        id: backButton
                        objectName: "qrBackButton"
                        width: parent.width
                        focus: true
                        text: AccountTexts.backToForm
                        onClicked: view.accountState.qrBack()
                    }
                    Text {
                        width: parent.width
                        text: AccountTexts.scanHint
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignLeft
                        color: Theme.textSecondary
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                    }
                    Rectangle {
                        width: parent.width
                        height: inner.height + 32
                        radius: Theme.radiusMedium
                        color: Theme.background
                        border.width: 1
                        border.color: Theme.outline

                        Column {
                            id: inner
                            x: 16
                            y: 16
                            width: parent.width - 32
                            spacing: Theme.spaceM

                            Item {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 260
                                height: 260

                                QrCodeItem {
                                    objectName: "qrCode"
                                    anchors.fill: parent
                                    visible: view.accountState.qrData.length > 0
                                    content: view.accountState.qrData
                                }
                                LoadingSpinner {
                                    anchors.centerIn: parent
                                    width: 36
                                    height: 36
                                    visible: view.accountState.qrData.length === 0
                                    color: Theme.gold
                                }
                            }
                            Text {
                                objectName: "qrCountdown"
                                width: parent.width
                                text: view.accountState.countdownText
                                textFormat: Text.PlainText
                                horizontalAlignment: Text.AlignHCenter
                                color: Theme.white
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.fontBodyLarge
                            }
                            QrValueBox {
                                objectName: "qrAddressBox"
                                width: parent.width
                                caption: AccountTexts.addressCaption
                                value: view.accountState.qrAddress
                            }
                            QrValueBox {
                                objectName: "qrCodeBox"
                                width: parent.width
                                caption: AccountTexts.codeCaption
                                value: view.accountState.qrCode
                            }
                            Rectangle {
                                width: parent.width
                                height: 42
                                radius: Theme.radiusMedium
                                color: Theme.surface

                                Text {
                                    objectName: "qrStatus"
                                    anchors.fill: parent
                                    anchors.leftMargin: Theme.spaceM
                                    anchors.rightMargin: Theme.spaceM
                                    text: view.accountState.qrStatus
                                    textFormat: Text.PlainText
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    color: Theme.textStatus
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontBody
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
