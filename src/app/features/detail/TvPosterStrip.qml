import QtQuick
import Tessaro

// A heading over a sideways strip of poster tiles; each tile can take the focus, grows a little and
// takes an accent frame while active. Nothing at all without posters.
Column {
    id: strip

    property string title
    // Poster URLs, one per tile.
    property var posters: []
    property real tileWidth: 130
    property real tileHeight: 195
    signal picked(int index)

    visible: posters.length > 0
    spacing: Theme.spaceM

    Text {
        objectName: "stripHeading"
        width: strip.width
        horizontalAlignment: Text.AlignLeft
        text: strip.title
        textFormat: Text.PlainText
        color: Theme.white
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontTitleLarge
        font.weight: Font.Bold
    }

    SideList {
        objectName: "posterStrip"
        width: strip.width
        height: strip.tileHeight * 1.06 + 12
        spacing: Theme.spaceL
        clip: false
        model: strip.posters
        cacheBuffer: 0

        delegate: TvFocusable {
            id: tile
            objectName: "posterTile" + index
            required property int index
            required property string modelData
            width: strip.tileWidth
            height: strip.tileHeight
            y: 6
            ensureVisible: true
            trackContent: true
            alignment: 0.5
            selectHandler: () => strip.picked(tile.index)
            scale: active ? 1.06 : 1
            z: active ? 1 : 0

            Behavior on scale {
                NumberAnimation { duration: 150 }
            }

            NetworkImage {
                anchors.fill: parent
                url: tile.modelData
                errorView: Item {}
            }
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                radius: Theme.radiusThumbnail
                border.width: tile.active ? 3 : 0
                border.color: Theme.gold
            }
        }
    }
}
