import QtQuick
import Tessaro

// A bare size, a bare default of a size property, a size from the theme, a marked one.
Column {
    property real titleSize: 19

    Text { font.pixelSize: 15 }
    Text { font.pixelSize: Theme.fontBody }
    Text {
        // theme: literal. The glyph of a badge.
        font.pixelSize: 10
    }
}
