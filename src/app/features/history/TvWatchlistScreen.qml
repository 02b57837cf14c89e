import QtQuick
import QtQuick.Controls
import Tessaro

// The watchlist tab's root view.
FocusScope {
    objectName: "tvWatchlistScreen"
    Rectangle { anchors.fill: parent; color: "#FF000000" }
}
