import QtQuick
import QtQuick.Layouts
import Tessaro

// One tab entry of the rail. Its active look (hovered or focused) is the hover look; the selected
// entry is gold.
TvFocusable {
    id: button
    objectName: "railButton-" + (item ? item.key : "")

    property var item
    property bool selected
    property bool expanded
    signal tap()

    readonly property color foreground: selected ? Theme.onGoldRail : Theme.white

    implicitHeight: 50
    selectHandler: function() { button.tap() }
    // The menu scope hands its focus to the current tab's entry.
    focus: selected
    scale: active ? 1.055 : 1.0
    Behavior on scale {
        NumberAnimation { duration: Theme.durationFocusScale; easing.type: Easing.OutCubic }
    }

    Rectangle {
        objectName: "railButtonFace"
        anchors.fill: parent
        radius: Theme.radiusShell
        color: button.selected ? Theme.gold : button.active ? Theme.railItemActive : Theme.railItemClear
        Behavior on color {
            ColorAnimation { duration: Theme.durationStandard }
        }

        // Right to left: the label at the right, the icon at the left end.
        RowLayout {
            visible: button.expanded
            anchors.fill: parent
            anchors.leftMargin: Theme.spaceL
            anchors.rightMargin: Theme.spaceL
            spacing: Theme.spaceM

            Text {
                Layout.fillWidth: true
                text: button.item ? button.item.label : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: button.foreground
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBodyLarge
                font.bold: true
            }
            SvgIcon {
                asset: button.item ? button.item.icon : ""
                size: 23
                color: button.foreground
            }
        }

        SvgIcon {
            visible: !button.expanded
            anchors.centerIn: parent
            asset: button.item ? button.item.icon : ""
            size: 23
            color: button.foreground
        }
    }
}
