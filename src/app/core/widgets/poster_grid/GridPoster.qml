import QtQuick
import Tessaro

// One poster tile. The default style scales up and rings the poster while active; the archive style
// frames it, shows the IMDb band when there is a rating and the title with its year below.
TvFocusable {
    id: tile

    property bool archiveStyle: false
    property string title
    property string titleWithYear
    property string posterUrl
    property string ratingText
    signal chosen()

    selectHandler: function() { tile.chosen() }
    ensureVisible: true
    alignment: 0.35
    trackContent: true

    // Only the style in use is made: a grid makes a tile for every title it scrolls past.
    Loader {
        width: tile.width
        height: tile.archiveStyle ? tile.height : implicitHeight
        sourceComponent: tile.archiveStyle ? archiveFace : plainFace
    }

    // Default style: a 2:3 poster over one line of title.
    Component {
        id: plainFace
        Column {
            width: tile.width

            Item {
                id: box
                width: parent.width
                height: width * 3 / 2
                scale: tile.active ? 1.06 : 1.0
                Behavior on scale { NumberAnimation { duration: Theme.durationFocusScale } }

                NetworkImage {
                    anchors.fill: parent
                    url: tile.posterUrl
                }
                Rectangle {
                    objectName: "posterRing"
                    anchors.fill: parent
                    color: "transparent"
                    border.width: 3
                    border.color: Theme.gold
                    visible: tile.active
                }
            }
            Item { width: 1; height: 8 }
            Text {
                objectName: "posterTitle"
                width: parent.width
                text: tile.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
        }
    }

    // Archive style: the poster fills the cell above two lines of title.
    Component {
        id: archiveFace
        Item {
            width: tile.width
            height: tile.height

            // Placed by bindings, not anchors, which would be an object each in every tile; the grids
            // that hold tiles are not mirrored.
            Item {
                id: area
                width: parent.width
                height: parent.height - caption.height - 6

                NetworkImage {
                    width: area.width
                    height: area.height
                    url: tile.posterUrl
                }
                Rectangle {
                    objectName: "ratingBand"
                    visible: tile.ratingText !== ""
                    y: area.height - height
                    width: area.width
                    height: 34
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: "transparent" }
                        GradientStop { position: 1.0; color: Theme.black }
                    }
                    Text {
                        objectName: "ratingText"
                        x: Theme.space2xs
                        y: parent.height - height - Theme.space2xs
                        text: tile.ratingText
                        textFormat: Text.PlainText
                        color: Theme.white
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontCaption
                        font.weight: Font.Bold
                    }
                }
                Rectangle {
                    objectName: "archiveBorder"
                    width: area.width
                    height: area.height
                    color: "transparent"
                    border.width: 2
                    border.color: Theme.gold
                    visible: tile.active
                }
            }
            Text {
                id: caption
                objectName: "archiveCaption"
                y: parent.height - height
                width: parent.width
                height: 36
                text: tile.titleWithYear
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontCaption
            }
        }
    }
}
