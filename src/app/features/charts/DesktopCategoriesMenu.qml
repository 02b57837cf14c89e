import QtQuick
import Tessaro

// The categories dialog at the window's top right: the five tabs on the right, the chosen tab's options
// beside them and the footer of the FAQ and the charts. Every action closes the dialog first; the state
// then hands the page to the shell.
ShellDialog {
    id: dialog
    objectName: "desktopCategoriesMenu"

    readonly property alias menuState: menu

    DesktopCategoriesMenuState {
        id: menu
        services: AppServices
        onCloseRequested: dialog.close()
    }

    Component.onCompleted: menu.start()

    Item {
        width: dialog.width
        height: dialog.height

        MouseArea {
            anchors.fill: parent
            onClicked: dialog.close()
        }

        Rectangle {
            id: card
            objectName: "categoriesCard"
            width: menu.dialogWidth(dialog.width)
            height: menu.dialogHeight(dialog.height)
            x: dialog.width - 52 - width
            y: 110
            radius: 22
            color: Theme.surface
            border.color: Theme.outline
            clip: true

            MouseArea {
                // Clicks on the card stay on it.
                anchors.fill: parent
            }

            Row {
                anchors.fill: parent

                Rectangle {
                    id: side
                    width: 188
                    height: parent.height
                    color: "transparent"
                    Rectangle {
                        // The side menu's border towards the content.
                        width: 1
                        height: parent.height
                        anchors.left: parent.left
                        color: Theme.outline
                    }
                    Column {
                        x: 12
                        y: 14
                        width: parent.width - 24
                        spacing: Theme.spaceXs
                        Repeater {
                            model: menu.tabs
                            delegate: TvFocusable {
                                id: tab
                                required property string modelData
                                required property int index
                                readonly property bool selected: menu.selectedTab === index
                                objectName: "categoriesTab" + index
                                width: parent.width
                                height: 46
                                autofocus: index === 0
                                selectHandler: function() { menu.selectedTab = tab.index }
                                Rectangle {
                                    anchors.fill: parent
                                    radius: Theme.radiusMedium
                                    color: tab.selected ? Theme.rowControlHover : "transparent"
                                    border.color: tab.active ? Theme.gold : "transparent"
                                }
                                Rectangle {
                                    visible: tab.selected
                                    width: 3
                                    height: 23
                                    radius: 1.5
                                    anchors.verticalCenter: parent.verticalCenter
                                    anchors.right: parent.right
                                    anchors.rightMargin: Theme.spaceXs
                                    LayoutMirroring.enabled: false
                                    color: Theme.gold
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    anchors.right: parent.right
                                    anchors.rightMargin: Theme.space3xl
                                    LayoutMirroring.enabled: false
                                    text: tab.modelData
                                    textFormat: Text.PlainText
                                    color: tab.selected ? Theme.white : Theme.white65
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontBody
                                }
                            }
                        }
                    }
                }

                Column {
                    width: parent.width - side.width
                    height: parent.height

                    Item {
                        id: optionsArea
                        width: parent.width
                        height: parent.height - 1 - 62

                        LoadingSpinner {
                            objectName: "categoriesSpinner"
                            anchors.centerIn: parent
                            visible: menu.optionsState === DesktopCategoriesMenuState.Pending
                        }
                        Text {
                            objectName: "categoriesMessage"
                            anchors.centerIn: parent
                            visible: menu.optionsState === DesktopCategoriesMenuState.Failed || menu.optionsState === DesktopCategoriesMenuState.Empty
                            text: menu.optionsState === DesktopCategoriesMenuState.Failed ? ChartsTexts.optionsFailed : ChartsTexts.noOptions
                            textFormat: Text.PlainText
                            color: Theme.white65
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBodyLarge
                        }
                        GridView {
                            id: options
                            objectName: "categoriesOptions"
                            visible: menu.optionsState === DesktopCategoriesMenuState.Ready
                            x: 16
                            y: 16
                            width: parent.width - 32 + 10
                            height: parent.height - 32 + 11
                            clip: true
                            cellWidth: Math.floor(width / 4)
                            cellHeight: 47 + 11
                            boundsBehavior: Flickable.StopAtBounds
                            model: menu.optionTitles
                            delegate: Item {
                                id: cell
                                required property string modelData
                                required property int index
                                width: options.cellWidth
                                height: options.cellHeight
                                TvFocusable {
                                    id: option
                                    objectName: "categoryOption" + cell.index
                                    width: cell.width - 10
                                    height: 47
                                    ensureVisible: true
                                    selectHandler: function() { menu.open(cell.index) }
                                    Rectangle {
                                        anchors.fill: parent
                                        radius: Theme.radiusMedium
                                        color: option.active ? Theme.goldWash : Theme.cardFill
                                        border.color: option.active ? Theme.gold : Theme.outline
                                    }
                                    Text {
                                        objectName: "categoryOptionTitle"
                                        // Not mirrored, as the chevron: its wider margin stays on the chevron's side.
                                        LayoutMirroring.enabled: false
                                        anchors.fill: parent
                                        // theme: literal. The chevron's room beside the text.
                                        anchors.leftMargin: 26
                                        anchors.rightMargin: Theme.spaceS
                                        verticalAlignment: Text.AlignVCenter
                                        horizontalAlignment: Text.AlignHCenter
                                        text: cell.modelData
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                        color: Theme.white
                                        font.family: Theme.fontFamily
                                        font.pixelSize: Theme.fontBody
                                        font.weight: Font.Bold
                                    }
                                    SvgIcon {
                                        objectName: "categoryOptionChevron"
                                        LayoutMirroring.enabled: false
                                        anchors.left: parent.left
                                        anchors.leftMargin: Theme.spaceXs
                                        anchors.verticalCenter: parent.verticalCenter
                                        asset: "assets/icons/ic_chevron_left.svg"
                                        size: 14
                                        color: Theme.white65
                                    }
                                }
                            }
                        }
                    }

                    Rectangle {
                        width: parent.width
                        height: 1
                        color: Theme.outline
                    }

                    // Left to right, packed to the right end.
                    SideRow {
                        objectName: "categoriesFooter"
                        width: parent.width
                        height: 62
                        inset: Theme.spaceXl
                        spacing: Theme.spaceS
                        LayoutMirroring.enabled: false
                        LayoutMirroring.childrenInherit: true

                        Repeater {
                            model: menu.footer
                            delegate: ChartOutlinedButton {
                                required property var modelData
                                objectName: "categoriesFooter-" + modelData.action
                                label: modelData.label
                                onPressed: menu.act(modelData.action)
                            }
                        }
                    }
                }
            }
        }
    }
}
