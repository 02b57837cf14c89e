import QtQuick
import QtQuick.Controls
import Tessaro

// An icon button of the wide form: white, or in the accent colour when selected, with a hover
// highlight, a tooltip and an optional badge over its upper corner. It answers the pointer alone, so
// the keys stay with the player.
KeyButton {
    id: button

    property string icon
    property string tooltip
    property bool selected: false
    property string badge

    takesKeys: false
    grabsPress: true
    width: 44
    height: 44
    color: "transparent"

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusMedium
        color: Theme.white
        opacity: button.hovered ? 0.12 : 0
    }

    SvgIcon {
        anchors.centerIn: parent
        asset: button.icon
        size: 26
        color: button.selected ? Theme.gold : Theme.white
    }

    Rectangle {
        objectName: "playerBadge"
        visible: button.badge.length > 0
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: -Theme.space2xs
        anchors.topMargin: -Theme.space3xs
        width: badgeText.implicitWidth + 8
        height: badgeText.implicitHeight + 2
        radius: 4
        color: Theme.gold

        Text {
            id: badgeText
            anchors.centerIn: parent
            text: button.badge
            textFormat: Text.PlainText
            color: Theme.black
            font.family: Theme.fontFamily
            // theme: literal. The badge's glyph, sized to its pill, below the type scale.
            font.pixelSize: 10
            font.bold: true
        }
    }

    ToolTip.visible: button.hovered && button.tooltip.length > 0
    ToolTip.delay: 500
    ToolTip.text: button.tooltip
}
