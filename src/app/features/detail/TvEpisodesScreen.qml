import QtQuick
import Tessaro

// The seasons and episodes picker: the wide form when embedded or from 900 px of window, else the TV
// form. It plays nothing and never closes itself: `selected` hands the season number (not its
// position) and the episode number to the holder, and `closeRequested` asks the holder to close.
FocusScope {
    id: screen
    objectName: "tvEpisodesScreen"

    // List of Season; not empty.
    property var seasons: []
    property string title
    property bool embedded: false
    signal selected(int season, int episode)
    signal closeRequested()

    readonly property alias pickerState: episodesState
    readonly property bool wide: embedded || (Window.width > 0 ? Window.width : width) >= 900

    TvFocusTraversal.route: true

    TvEpisodesScreenState {
        id: episodesState
        seasons: screen.seasons
    }

    Loader {
        anchors.fill: parent
        focus: true
        sourceComponent: screen.wide ? wideForm : tvForm
    }

    Component {
        id: tvForm
        EpisodesTvForm {
            pickerState: episodesState
            onSelected: (season, episode) => screen.selected(season, episode)
        }
    }

    Component {
        id: wideForm
        EpisodesWideForm {
            pickerState: episodesState
            title: screen.title
            onSelected: (season, episode) => screen.selected(season, episode)
            onCloseRequested: screen.closeRequested()
        }
    }
}
