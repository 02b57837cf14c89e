import QtQuick
import Tessaro

// The episodes picker as a full-screen page of the root navigator; a chosen episode plays above it,
// so closing the player comes back here.
TvEpisodesScreen {
    id: page
    objectName: "tvEpisodesPage"

    // The TvTopBlockState that plays the choice.
    required property TvTopBlockState picker

    embedded: false
    focus: true
    onSelected: (season, episode) => page.picker.playEpisode(season, episode)
    onCloseRequested: page.Navigator.done()
}
