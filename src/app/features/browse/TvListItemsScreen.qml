import QtQuick
import Tessaro

// A fixed list of titles under a heading; a tile opens the title page.
FocusScope {
    id: screen
    objectName: "tvListItemsScreen"

    property string title
    // A list of MediaItem.
    property var items: []

    TvFocusTraversal.route: true

    MediaGridModel {
        id: titles
    }
    onItemsChanged: titles.assign(items)
    Component.onCompleted: titles.assign(items)

    Rectangle {
        anchors.fill: parent
        color: Theme.black
    }

    GridHeader {
        id: heading
        x: 28
        y: 20
        width: parent.width - 56
        text: screen.title
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: heading.y + heading.height + Theme.spaceM

        GridEmpty {
            anchors.fill: parent
            visible: titles.count === 0
        }
        TvPosterGrid {
            anchors.fill: parent
            visible: titles.count > 0
            model: titles
            navigator: screen.Navigator.navigator
        }
    }
}
