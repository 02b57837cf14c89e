import QtQuick
import Tessaro

// The choices of one directory filter, a sheet from the bottom. Ends with the picked choice's place in
// the list, or with nothing when dismissed.
ShellDialog {
    id: sheet
    objectName: "artistFilterSheet"

    property string heading
    // Each {value, label, selected}.
    property var choices: []

    Item {
        width: sheet.width
        height: sheet.height

        MouseArea {
            anchors.fill: parent
            onClicked: sheet.close()
        }

        Rectangle {
            id: panel
            width: parent.width
            height: column.height + 40
            y: parent.height - height
            color: Theme.surface
            radius: Theme.radiusShell
            // Only the top corners are rounded.
            Rectangle {
                width: parent.width
                height: Theme.radiusShell
                anchors.bottom: parent.bottom
                color: Theme.surface
            }
            MouseArea {
                // Clicks on the sheet stay on it.
                anchors.fill: parent
            }

            Column {
                id: column
                x: 24
                y: 20
                width: parent.width - 48
                spacing: Theme.spaceS

                Text {
                    width: parent.width
                    text: sheet.heading
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignRight
                    LayoutMirroring.enabled: false
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSubtitle
                    font.weight: Font.Bold
                }
                Repeater {
                    model: sheet.choices
                    delegate: TvFocusable {
                        id: row
                        required property var modelData
                        required property int index
                        objectName: "filterChoice-" + modelData.value
                        width: column.width
                        height: 48
                        autofocus: index === 0
                        selectHandler: function() { sheet.Navigator.done(row.index) }

                        Rectangle {
                            anchors.fill: parent
                            radius: Theme.radiusMedium
                            color: row.modelData.selected ? Theme.gold : Theme.cardFill
                            border.width: row.active ? 2 : 1
                            border.color: row.active ? Theme.white : Theme.outline
                        }
                        Text {
                            anchors.fill: parent
                            anchors.rightMargin: Theme.spaceXl
                            anchors.leftMargin: Theme.spaceXl
                            LayoutMirroring.enabled: false
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: Text.AlignRight
                            text: row.modelData.label
                            textFormat: Text.PlainText
                            color: row.modelData.selected ? Theme.black : Theme.white
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBodyLarge
                        }
                    }
                }
            }
        }
    }
}
