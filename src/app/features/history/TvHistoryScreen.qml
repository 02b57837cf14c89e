import QtQuick
import QtQuick.Controls
import Tessaro

// The watch-history tab's root view.
FocusScope {
    objectName: "tvHistoryScreen"
    Rectangle { anchors.fill: parent; color: "#FF000000" }
}
