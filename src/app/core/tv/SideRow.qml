import QtQuick
import Tessaro

// A row of items that scrolls sideways: the row lies against the strip's right end, `inset` from it and
// from its own left end, and the strip rests there (SideStrip). The row's layoutDirection orders the
// items; mirroring turns it as it turns any row.
Flickable {
    id: strip

    default property alias items: row.data
    property alias spacing: row.spacing
    property alias layoutDirection: row.layoutDirection
    property real inset: 0

    contentWidth: Math.max(width, row.width + 2 * inset)
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    SideStrip.enabled: true

    Row {
        id: row
        x: strip.contentWidth - width - strip.inset
        anchors.verticalCenter: parent.verticalCenter
    }
}
