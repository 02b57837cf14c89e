import QtQuick
import QtQuick.Controls
import Tessaro

// The playback settings of "/account/playset": a page of its own that scrolls, at most 844 wide, with
// six groups of tiles; a click saves at once, and every tile waits while a save runs.
FocusScope {
    id: view
    objectName: "accountPlaysetView"

    property DesktopAccountDataScreenState pageState
    readonly property int shown: pageState ? pageState.shown : -1

    implicitHeight: column.implicitHeight + 48

    Flickable {
        id: flick
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: column.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            x: Math.max(0, (flick.width - width) / 2)
            y: 24
            width: Math.min(flick.width - 48, 844)
            spacing: Theme.spaceXl

            LoadingSpinner {
                objectName: "playsetSpinner"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 36
                height: 36
                visible: view.shown === DesktopAccountDataScreenState.Loading
                color: Theme.gold
            }
            AccountButton {
                objectName: "playsetRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: view.shown === DesktopAccountDataScreenState.Failed
                focus: visible
                text: AccountDataTexts.t.retry
                onClicked: view.pageState.load()
            }

            Text {
                width: parent.width
                visible: view.shown === DesktopAccountDataScreenState.Settings
                text: AccountDataTexts.t.playsetTitle
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontHeadlineLarge
                font.weight: Font.Bold
            }
            Text {
                width: parent.width
                visible: view.shown === DesktopAccountDataScreenState.Settings
                text: AccountDataTexts.t.playsetAutoSave
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                color: Theme.white65
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
            }

            Repeater {
                model: view.shown === DesktopAccountDataScreenState.Settings ? view.pageState.playsetGroups : []

                Column {
                    id: group
                    objectName: "playsetGroup" + index
                    required property var modelData
                    required property int index
                    width: column.width
                    spacing: Theme.spaceM

                    Rectangle { width: parent.width; height: 1; color: Theme.divider }
                    Text {
                        width: parent.width
                        text: group.modelData.label
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignLeft
                        color: Theme.white
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontLead
                        font.weight: Font.Bold
                    }
                    // Right to left: the first option at the right.
                    Row {
                        id: tiles
                        width: parent.width
                        spacing: Theme.spaceXs
                        readonly property int count: group.modelData.options.length
                        readonly property real tileWidth: (width - spacing * (count - 1)) / count

                        Repeater {
                            model: group.modelData.options

                            TvFocusable {
                                id: tile
                                objectName: "playset-" + modelData.value
                                required property var modelData
                                required property int index
                                width: tiles.tileWidth
                                height: 48
                                focus: group.index === 0 && index === 0
                                selectHandler: () => {
                                    if (!view.pageState.savingPlayset)
                                        view.pageState.choosePlayset(group.index, index)
                                }

                                Rectangle {
                                    anchors.fill: parent
                                    radius: Theme.radiusMedium
                                    color: tile.active ? Theme.goldWash : Theme.surface
                                    border.width: tile.modelData.chosen || tile.active ? 2 : 1
                                    border.color: tile.modelData.chosen ? Theme.gold
                                                : tile.active ? Theme.white65 : Theme.outline
                                }
                                Text {
                                    anchors.centerIn: parent
                                    width: parent.width - 12
                                    horizontalAlignment: Text.AlignHCenter
                                    elide: Text.ElideRight
                                    text: (tile.modelData.chosen ? AccountDataTexts.t.chosenMark : "") + tile.modelData.label
                                    textFormat: Text.PlainText
                                    color: tile.modelData.chosen ? Theme.gold : Theme.white
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontBody
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
