import QtQuick
import Tessaro

// The rank over a card's top-left corner: the top-left half of a gold square, the rank in black.
Item {
    id: ribbon

    property string rank

    width: 84
    height: 84
    LayoutMirroring.enabled: false

    Canvas {
        anchors.fill: parent
        onPaint: {
            const context = getContext("2d")
            context.reset()
            context.fillStyle = Theme.gold
            context.beginPath()
            context.moveTo(0, 0)
            context.lineTo(width, 0)
            context.lineTo(0, height)
            context.closePath()
            context.fill()
        }
    }
    Text {
        objectName: "chartRank"
        x: 12
        y: 8
        text: ribbon.rank
        textFormat: Text.PlainText
        color: Theme.black
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontTitleLarge
        font.weight: Font.Bold
    }
}
