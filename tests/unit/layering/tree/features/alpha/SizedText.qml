import QtQuick
import Tessaro

// Font sizes: a bare one, a bare default of a size property, one built from a number, one from the theme,
// one built from the theme, a marked one.
Column {
    property real titleSize: 19
    property real scale: 1

    Text { font.pixelSize: 15 }
    Text { font.pixelSize: 26 * parent.scale }
    Text { font.pixelSize: Theme.fontBody }
    Text { font.pixelSize: Theme.fontBody * parent.scale }
    Text {
        // theme: literal. The glyph of a badge.
        font.pixelSize: 10
    }
}
