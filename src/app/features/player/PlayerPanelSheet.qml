import QtQuick
import Tessaro

// The wide form's choices: a dark layer that closes the panel on a tap, and a sheet at the bottom
// with one row per entry.
Item {
    id: sheet

    required property var playerState

    MouseArea {
        objectName: "playerPanelLayer"
        anchors.fill: parent
        onClicked: sheet.playerState.closePanel()

        Rectangle {
            anchors.fill: parent
            color: Theme.barrier
        }
    }

    Rectangle {
        objectName: "playerPanelSheet"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.min(390, rows.contentHeight + 24)
        radius: Theme.radiusShell
        color: Theme.surface

        // Only the top corners are round.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.radius
            color: parent.color
        }

        // Taps on the sheet stay on it.
        MouseArea {
            anchors.fill: parent
        }

        ListView {
            id: rows
            anchors.fill: parent
            anchors.topMargin: Theme.spaceM
            anchors.bottomMargin: Theme.spaceM
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: sheet.playerState.panelEntries

            delegate: Rectangle {
                id: row
                required property var modelData
                required property int index
                objectName: "playerPanelRow"
                width: ListView.view.width
                height: 56
                color: row.modelData.selected ? Theme.goldWash : (rowMouse.containsMouse ? Theme.outline : "transparent")

                Row {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.space4xl
                    anchors.rightMargin: Theme.space4xl
                    spacing: Theme.spaceXl

                    Item {
                        width: 24
                        height: parent.height

                        SvgIcon {
                            anchors.centerIn: parent
                            visible: row.modelData.selected
                            asset: "features/player/icons/ic_check.svg"
                            size: 22
                            color: Theme.gold
                        }
                        Rectangle {
                            anchors.centerIn: parent
                            visible: !row.modelData.selected
                            width: 18
                            height: 18
                            radius: 9
                            color: "transparent"
                            border.width: 2
                            border.color: Theme.white65
                        }
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData.label
                        textFormat: Text.PlainText
                        color: Theme.white
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontLead
                    }
                }

                MouseArea {
                    id: rowMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: sheet.playerState.choosePanelEntry(row.index)
                }
            }
        }
    }
}
