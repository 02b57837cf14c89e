import QtQuick
import Tessaro

// The wide title page's five tabs, right to left, the selected one underlined in the accent colour.
Item {
    id: bar
    objectName: "detailTabBar"

    property int selected: 0
    signal picked(int index)

    readonly property var labels: DetailTexts.tabs

    implicitHeight: 52

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.divider
    }

    Row {
        anchors.fill: parent
        // theme: literal. The tab labels stand 28 apart, between the scale's steps.
        spacing: 28

        Repeater {
            model: bar.labels

            Item {
                id: tab
                objectName: "detailTab" + index
                required property int index
                required property string modelData
                width: label.implicitWidth + 8
                height: bar.height
                activeFocusOnTab: true

                Text {
                    id: label
                    anchors.centerIn: parent
                    text: tab.modelData
                    textFormat: Text.PlainText
                    color: bar.selected === tab.index ? Theme.white : Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontLead
                    font.weight: bar.selected === tab.index ? Font.Bold : Font.Normal
                }

                Rectangle {
                    objectName: "detailTabUnderline"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 3
                    radius: 1.5
                    visible: bar.selected === tab.index
                    color: Theme.gold
                }

                Rectangle {
                    objectName: "detailTabFocus"
                    anchors.fill: parent
                    anchors.topMargin: Theme.spaceXs
                    anchors.bottomMargin: Theme.spaceXs
                    anchors.leftMargin: -Theme.space2xs
                    anchors.rightMargin: -Theme.space2xs
                    radius: Theme.radiusMedium
                    color: "transparent"
                    border.width: 2
                    border.color: Theme.white
                    visible: tab.activeFocus
                }

                TapHandler {
                    onTapped: bar.picked(tab.index)
                }
                Keys.onPressed: event => {
                    if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                        bar.picked(tab.index)
                        event.accepted = true
                    }
                }
            }
        }
    }
}
