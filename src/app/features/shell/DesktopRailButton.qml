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

    readonly property color foreground: selected ? "#FF111111" : "#FFFFFFFF"

    implicitHeight: 50
    selectHandler: function() { button.tap() }
    // The menu scope hands its focus to the current tab's entry.
    focus: selected
    scale: active ? 1.055 : 1.0
    Behavior on scale {
        NumberAnimation { duration: 170; easing.type: Easing.OutCubic }
    }

    Rectangle {
        objectName: "railButtonFace"
        anchors.fill: parent
        radius: 16
        color: button.selected ? "#FFF5AD11" : button.active ? "#FF182431" : "#00182431"
        Behavior on color {
            ColorAnimation { duration: 200 }
        }

        // Right to left: the label at the right, the icon at the left end.
        RowLayout {
            visible: button.expanded
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            spacing: 12

            Text {
                Layout.fillWidth: true
                text: button.item ? button.item.label : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: button.foreground
                font.family: AppFrame.fontFamily
                font.pixelSize: 15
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
