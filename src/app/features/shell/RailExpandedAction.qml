import QtQuick
import QtQuick.Layouts
import Tessaro

// One account action tile of the rail: icon, label and an optional second line when expanded, the
// icon alone otherwise.
TvFocusable {
    id: tile

    property string icon
    property string label
    property string subtitle
    property bool expanded
    signal tap()

    implicitHeight: subtitle !== "" ? 86 : 52
    selectHandler: function() { tile.tap() }
    scale: active ? 1.04 : 1.0
    Behavior on scale {
        NumberAnimation { duration: Theme.durationFocusScale }
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusShell
        border.width: 1
        border.color: Theme.railActionBorder
        color: tile.active ? Theme.railItemActive : Theme.railActionFill
        Behavior on color {
            ColorAnimation { duration: Theme.durationStandard }
        }

        // Right to left: the icon at the right end, the texts beside it.
        RowLayout {
            visible: tile.expanded
            anchors.fill: parent
            anchors.leftMargin: Theme.spaceL
            anchors.rightMargin: Theme.spaceL
            spacing: Theme.spaceM

            SvgIcon {
                asset: tile.icon
                size: 24
                color: Theme.white
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: Theme.space3xs

                Text {
                    Layout.fillWidth: true
                    text: tile.label
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBodyLarge
                    font.bold: true
                }
                Text {
                    visible: tile.subtitle !== ""
                    Layout.fillWidth: true
                    text: tile.subtitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.railSubtitle
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontCaption
                }
            }
        }

        SvgIcon {
            visible: !tile.expanded
            anchors.centerIn: parent
            asset: tile.icon
            size: 24
            color: Theme.white
        }
    }
}
