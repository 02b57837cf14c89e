import QtQuick
import Tessaro

// One chip of the archive's filter bar and sheet: a pill that grows a little under the pointer.
TvFocusable {
    id: pill

    property string label
    property real chipScale: 1
    property bool selected: false
    property bool accent: false
    property bool danger: false
    property real horizontalSpacing: Theme.spaceS
    property real verticalSpacing: Theme.spaceS
    property bool hovered: false
    signal tapped()

    selectHandler: function() { pill.tapped() }
    ensureVisible: true
    alignment: 0.5
    width: face.width
    height: face.height
    onHoverChanged: hovering => pill.hovered = hovering

    Rectangle {
        id: face
        width: caption.implicitWidth + 2 * pill.horizontalSpacing * pill.chipScale + 2
        height: caption.implicitHeight + 2 * pill.verticalSpacing * pill.chipScale + 2
        radius: height / 2
        color: pill.accent || pill.selected ? Theme.gold
             : pill.danger ? Theme.errorFill
             : pill.hovered ? Theme.rowControlHover : Theme.rowControlFill
        border.width: pill.active ? 2 : 1
        border.color: pill.active ? Theme.white : Theme.rowControlBorder
        scale: pill.hovered ? 1.035 : 1.0
        Behavior on scale { NumberAnimation { duration: 160 } }

        Text {
            id: caption
            anchors.centerIn: parent
            text: pill.label
            textFormat: Text.PlainText
            color: pill.accent || pill.selected ? Theme.onGoldRail : Theme.white
            font.family: Theme.fontFamily
            font.weight: Font.Bold
            // theme: literal. Points at 96 logical dpi: a scaled size keeps its fraction only as points.
            font.pointSize: Theme.fontSmall * pill.chipScale * 72 / 96
        }
    }
}
