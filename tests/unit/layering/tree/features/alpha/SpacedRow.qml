import QtQuick
import Tessaro

// Margins, spacings and paddings: a bare one, one built from a number, a zero, ones from the theme, a
// marked one.
Row {
    property real scale: 1

    spacing: scale > 1 ? 14 * scale : Theme.spaceXs
    Text { anchors.leftMargin: 12 }
    Text { anchors.topMargin: 0 }
    Text { anchors.margins: -Theme.space2xs }
    Text { topPadding: Theme.spaceL * parent.scale }
    Text {
        // theme: literal. The gap of one drawing.
        anchors.rightMargin: 7
    }
}
