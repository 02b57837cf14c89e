import QtQuick
import Tessaro

// A caption over one value in a full-width box 68 high: the value on one left-to-right line, cut with
// an ellipsis, plain text that cannot be selected.
Rectangle {
    id: box

    property string caption
    property string value

    implicitHeight: 68
    height: 68
    radius: Theme.radiusMedium
    color: Theme.surface
    border.width: 1
    border.color: Theme.outline

    Text {
        objectName: "qrValueCaption"
        x: 14
        y: 10
        width: parent.width - 28
        text: box.caption
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        color: Theme.white65
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontCaption
    }
    Text {
        objectName: "qrValueText"
        x: 14
        y: 34
        width: parent.width - 28
        LayoutMirroring.enabled: false
        horizontalAlignment: Text.AlignLeft
        text: box.value
        textFormat: Text.PlainText
        maximumLineCount: 1
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        color: Theme.white
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBodyLarge
    }
}
