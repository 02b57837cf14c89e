import QtQuick
import Tessaro

// One application icon in one colour, fitted and centred in a size × size square. The square is held
// whether or not the drawing has loaded, so the layout never jumps.
SvgIconPainter {
    required property real size
    required asset
    required color

    implicitWidth: size
    implicitHeight: size
}
