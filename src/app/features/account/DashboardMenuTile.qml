import QtQuick
import Tessaro

// One tile of the dashboard menu: its icon at the upper right, its title at the lower right and a
// chevron at the left edge. The first tile (purchase) is marked with the accent.
TvFocusable {
    id: tile

    property string title
    property string icon
    property bool marked: false
    signal pressed()

    height: 104
    selectHandler: function() { tile.pressed() }

    DashboardBox {
        anchors.fill: parent
        color: tile.active ? Theme.goldWash : Theme.cardFill
        border.width: tile.active ? 2 : 1
        border.color: tile.active || tile.marked ? Theme.gold : Theme.outline

        // Start-edge anchors: the right edge in this right-to-left layout.
        SvgIcon {
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: Theme.spaceL
            asset: tile.icon
            size: 26
            color: tile.marked ? Theme.gold : Theme.white
        }
        Text {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: Theme.spaceL
            anchors.right: chevron.left
            text: tile.title
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBodyLarge
            font.weight: Font.Bold
        }
        SvgIcon {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: Theme.spaceM
            anchors.verticalCenter: parent.verticalCenter
            asset: "features/account/icons/ic_chevron_left.svg"
            size: 20
            color: Theme.white65
        }
    }
}
