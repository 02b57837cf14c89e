import QtQuick
import Tessaro

// The payment step: the payment page's address as a QR code to scan and pay on a phone, and the back
// button, which takes the focus as the view shows. The address is only drawn, never opened.
Item {
    id: view
    objectName: "purchasePaymentView"

    required property TvPurchaseScreenState purchaseState

    Rectangle {
        anchors.centerIn: parent
        width: 400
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

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: PurchaseTexts.paymentTitle
                textFormat: Text.PlainText
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: PurchaseTexts.paymentHint
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontCaption
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 220
                height: 220
                color: Theme.white
                QrCodeItem {
                    objectName: "paymentQr"
                    x: 10
                    y: 10
                    width: 200
                    height: 200
                    content: view.purchaseState.paymentUrl
                }
            }
            TvFocusable {
                id: back
                objectName: "paymentBack"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 160
                height: 44
                autofocus: true
                selectHandler: function() { view.purchaseState.back() }
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radiusLarge
                    color: back.active ? Theme.goldWash : Theme.cardFill
                    border.width: back.active ? 2 : 1
                    border.color: back.active ? Theme.gold : Theme.outline
                    Text {
                        anchors.centerIn: parent
                        text: PurchaseTexts.back
                        textFormat: Text.PlainText
                        color: Theme.white
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBodyLarge
                        font.weight: Font.Bold
                    }
                }
            }
        }
    }
}
