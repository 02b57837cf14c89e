import QtQuick
import Tessaro

// The title in the TV layout's place until that layout is built: its name and plot on black.
Item {
    id: view
    objectName: "tvDetailPlainView"

    // MediaDetail
    property var detail: null

    Column {
        anchors.fill: parent
        anchors.margins: 48
        spacing: 16

        Text {
            objectName: "tvDetailTitle"
            width: parent.width
            text: view.detail ? view.detail.item.title : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: 28
            font.weight: Font.Bold
        }

        Text {
            width: parent.width
            text: view.detail && view.detail.item.plot ? view.detail.item.plot : ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 6
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            color: Theme.heroPlot
            font.family: Theme.fontFamily
            font.pixelSize: 16
        }
    }
}
