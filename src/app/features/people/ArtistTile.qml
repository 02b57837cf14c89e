import QtQuick
import Tessaro

// One artist of the directory: the photo (a person icon without one), the English name, the Persian
// name and the profession.
TvFocusable {
    id: tile

    property string englishName
    property string persianName
    property string profession
    property string imageUrl
    signal chosen()

    selectHandler: function() { tile.chosen() }
    ensureVisible: true
    trackContent: true

    Rectangle {
        id: card
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.cardFill
        border.width: tile.active ? 2 : 1
        border.color: tile.active ? Theme.gold : Theme.outline
        clip: true

        NetworkImage {
            id: photo
            objectName: "artistPhoto"
            x: 0
            y: 0
            width: parent.width
            height: 130
            url: tile.imageUrl
            errorView: Component {
                Rectangle {
                    color: Theme.surface
                    SvgIcon {
                        anchors.centerIn: parent
                        asset: "assets/icons/ic_sidebar_user.svg"
                        size: 48
                        color: Theme.white65
                    }
                }
            }
        }
        Column {
            x: 10
            y: photo.height + 8
            width: parent.width - 20
            spacing: Theme.space3xs
            Text {
                width: parent.width
                text: tile.englishName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignHCenter
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                font.weight: Font.Bold
            }
            Text {
                width: parent.width
                text: tile.persianName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignHCenter
                color: Theme.white78
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
        }
        Text {
            x: 10
            width: parent.width - 20
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spaceXs
            text: tile.profession
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontMicro
        }
    }
}
