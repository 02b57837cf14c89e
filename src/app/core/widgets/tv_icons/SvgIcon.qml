import QtQuick
import Tessaro

// One application icon in one colour, fitted and centred in a size × size square. The square is held
// whether or not the drawing has loaded, so the layout never jumps.
Item {
    id: root

    required property string asset
    required property real size
    required property color color

    implicitWidth: size
    implicitHeight: size

    SvgIconPainter {
        anchors.fill: parent
        asset: root.asset
        color: root.color
    }
}
