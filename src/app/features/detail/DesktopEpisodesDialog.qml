import QtQuick
import Tessaro

// The wide title page's episodes dialog: the picker embedded, full width and 86 % of the window's
// height. A choice ends the dialog with {season, episode}, so it has closed before anything plays.
ShellDialog {
    id: dialog
    objectName: "desktopEpisodesDialog"

    // List of Season.
    property var seasons: []
    property string title

    Item {
        width: dialog.width
        height: dialog.height * 0.86

        TvEpisodesScreen {
            objectName: "embeddedEpisodes"
            anchors.fill: parent
            focus: true
            embedded: true
            seasons: dialog.seasons
            title: dialog.title
            onSelected: (season, episode) => dialog.Navigator.done({"season": season, "episode": episode})
            onCloseRequested: dialog.close()
        }
    }
}
