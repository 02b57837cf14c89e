import QtQuick
import Tessaro

// A model's items in a strip that scrolls sideways, from its right end (SideStrip). Right to left
// where the layout is mirrored, as everywhere in this interface.
ListView {
    orientation: ListView.Horizontal
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    SideStrip.enabled: true
}
