import QtQuick
import Tessaro

// The card of the account data dialogs: a bold title over a column of content, on the dialog fill.
FocusScope {
    id: card

    property string title
    default property alias content: column.data

    implicitHeight: column.implicitHeight + 48
    height: implicitHeight

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusDeleteDialog
        color: Theme.deleteDialogFill
        border.color: Theme.historyDialogBorder
    }

    Column {
        id: column
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 14

        Text {
            objectName: "dialogTitle"
            width: parent.width
            visible: card.title.length > 0
            text: card.title
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.weight: Font.Bold
        }
    }
}
