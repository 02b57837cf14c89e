import QtQuick
import Tessaro

// A button of the focus wrapper: a rounded face with an optional icon before the label, all centred.
// Each screen binds its colours to `active` (focused or hovered); a click or an activation key runs
// pressed().
TvFocusable {
    id: button

    property string label
    property string icon
    property real iconSize: 16
    property color iconColor: labelColor
    property real spacing: Theme.space2xs
    // Each side of the content.
    property real padding: Theme.spaceXl
    property real minimumWidth: 0
    // The face keeps this far inside the wrapper, which still takes the clicks.
    property real inset: 0
    property real radius: Theme.radiusMedium
    property color fill: "transparent"
    property color outline: "transparent"
    property real outlineWidth: 1
    property color labelColor: Theme.white
    property real fontSize: Theme.fontBody
    property int fontWeight: Font.Normal
    // Colour changes fade over this long; 0 switches at once.
    property int fadeDuration: 0
    property int outlineWidthDuration: 0
    property string faceName
    signal pressed()

    implicitWidth: Math.max(minimumWidth, content.implicitWidth + 2 * padding)
    implicitHeight: 40
    selectHandler: () => button.pressed()

    Rectangle {
        objectName: button.faceName
        anchors.fill: parent
        anchors.margins: button.inset
        radius: button.radius
        color: button.fill
        border.width: button.outlineWidth
        border.color: button.outline
        Behavior on color {
            enabled: button.fadeDuration > 0
            ColorAnimation { duration: button.fadeDuration }
        }
        Behavior on border.color {
            enabled: button.fadeDuration > 0
            ColorAnimation { duration: button.fadeDuration }
        }
        Behavior on border.width {
            enabled: button.outlineWidthDuration > 0
            NumberAnimation { duration: button.outlineWidthDuration }
        }
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: button.spacing
        SvgIcon {
            visible: button.icon !== ""
            anchors.verticalCenter: parent.verticalCenter
            asset: button.icon
            size: button.iconSize
            color: button.iconColor
        }
        Text {
            visible: button.label !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            textFormat: Text.PlainText
            color: button.labelColor
            font.family: Theme.fontFamily
            font.pixelSize: button.fontSize
            font.weight: button.fontWeight
            Behavior on color {
                enabled: button.fadeDuration > 0
                ColorAnimation { duration: button.fadeDuration }
            }
        }
    }
}
