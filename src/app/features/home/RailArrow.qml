import QtQuick
import QtQuick.Controls
import Tessaro

// A paging arrow of a wide row: pointer only, never keyboard focus; the label shows as its tooltip.
Item {
    id: arrow

    property string icon
    property string label
    property real scaleFactor: 1
    property bool enabledState: true
    signal tapped()

    readonly property real boxHeight: Math.min(Math.max(51 * scaleFactor, 32), 52)
    readonly property bool hovered: hover.hovered

    implicitHeight: boxHeight
    implicitWidth: boxHeight * 0.96
    Behavior on implicitHeight { NumberAnimation { duration: 140 } }

    Rectangle {
        anchors.fill: parent
        radius: 12
        border.width: 1
        border.color: "#FF222C37"
        color: arrow.hovered && arrow.enabledState ? "#FF17202B" : "#FF0B1118"
        Behavior on color { ColorAnimation { duration: 140 } }

        SvgIcon {
            anchors.centerIn: parent
            asset: arrow.icon
            size: arrow.boxHeight * 0.52
            color: arrow.enabledState ? "white" : "#FF4B5663"
        }
    }

    HoverHandler {
        id: hover
        cursorShape: arrow.enabledState ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
    TapHandler {
        onTapped: if (arrow.enabledState) arrow.tapped()
    }

    ToolTip.visible: hover.hovered
    ToolTip.text: label
}
