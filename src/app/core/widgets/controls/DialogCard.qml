import QtQuick
import Tessaro

// The card of a dialog: an optional icon and bold title over a column of content, `inset` inside its
// edge. It takes the height of what it holds.
Rectangle {
    id: card

    property string icon
    property color iconColor: Theme.errorSoft
    property string title
    property string titleName
    property real titleSize: Theme.fontTitle
    property int titleWeight: Font.Bold
    property int titleAlignment: Text.AlignLeft
    property real inset: 24
    property alias spacing: column.spacing
    default property alias content: column.data

    implicitHeight: column.implicitHeight + 2 * inset
    height: implicitHeight
    radius: Theme.radiusDeleteDialog
    color: Theme.deleteDialogFill

    Column {
        id: column
        x: card.inset
        y: card.inset
        width: card.width - 2 * card.inset
        spacing: Theme.spaceL

        SvgIcon {
            visible: card.icon !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            asset: card.icon
            size: 34
            color: card.iconColor
        }
        Text {
            objectName: card.titleName
            width: parent.width
            visible: card.title.length > 0
            text: card.title
            textFormat: Text.PlainText
            horizontalAlignment: card.titleAlignment
            wrapMode: Text.Wrap
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: card.titleSize
            font.weight: card.titleWeight
        }
    }
}
