import QtQuick
import Tessaro

// The promo banner under the hero: a gold strip with the home page's promo text. Display only.
Item {
    id: banner
    objectName: "promoBanner"

    property string text

    implicitHeight: 36 + 58 + 16

    Rectangle {
        x: 14
        y: 36
        width: banner.width - 28
        height: 58
        radius: Theme.radiusPill
        color: Theme.gold

        Text {
            objectName: "promoText"
            anchors.fill: parent
            anchors.leftMargin: Theme.space4xl
            anchors.rightMargin: Theme.space4xl
            text: banner.text
            textFormat: Text.PlainText
            color: Theme.onGoldBanner
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBodyLarge
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
