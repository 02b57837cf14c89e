import QtQuick
import QtQuick.Controls
import Tessaro

// A paging arrow of a wide row: pointer only, never keyboard focus; the label shows as its tooltip.
// The box is the root and the tooltip is made at the first hover: every wide row on the first screen
// makes two arrows.
Rectangle {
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
    Behavior on implicitHeight { NumberAnimation { duration: Theme.durationHover } }
    radius: Theme.radiusMedium
    border.width: 1
    border.color: Theme.rowControlBorder
    color: arrow.hovered && arrow.enabledState ? Theme.rowControlHover : Theme.rowControlFill
    Behavior on color { ColorAnimation { duration: Theme.durationHover } }

    SvgIcon {
        anchors.centerIn: parent
        asset: arrow.icon
        size: arrow.boxHeight * 0.52
        color: arrow.enabledState ? Theme.white : Theme.rowControlDisabled
    }

    HoverHandler {
        id: hover
        cursorShape: arrow.enabledState ? Theme.cursorPointing : Theme.cursorArrow
        onHoveredChanged: {
            if (hovered)
                arrow.ToolTip.show(arrow.label)
            else
                arrow.ToolTip.hide()
        }
    }
    TapHandler {
        onTapped: if (arrow.enabledState) arrow.tapped()
    }
}
