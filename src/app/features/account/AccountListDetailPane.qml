import QtQuick
import QtQuick.Controls
import Tessaro

// The chosen list: its title and description, edit, archive or restore and delete, add a title, and one
// row per title with its remove button. It scrolls when the titles outgrow the pane.
Rectangle {
    id: pane
    objectName: "accountListDetail"

    property DesktopAccountDataScreenState pageState
    readonly property var list: pageState ? pageState.selectedList : null
    readonly property var titles: pageState ? pageState.selectedTitles : []

    radius: Theme.radiusLarge
    color: Theme.cardFill
    border.color: Theme.outline

    Flickable {
        id: flick
        objectName: "accountListDetailFlick"
        anchors.fill: parent
        anchors.margins: Theme.spaceXl
        clip: true
        contentWidth: width
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            width: flick.width
            spacing: Theme.spaceM

            Text {
                objectName: "accountListDetailTitle"
                width: parent.width
                text: pane.list ? pane.list.title : ""
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitleLarge
                font.weight: Font.Bold
            }
            Text {
                width: parent.width
                visible: !!pane.list && pane.list.description.length > 0
                text: pane.list ? pane.list.description : ""
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                color: Theme.white70
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
            }
            Flow {
                width: parent.width
                spacing: Theme.spaceXs
                AccountButton {
                    objectName: "editListButton"
                    text: AccountDataTexts.t.edit
                    onClicked: pane.pageState.editSelectedList()
                }
                AccountButton {
                    objectName: "archiveListButton"
                    text: pane.list && pane.list.archived ? AccountDataTexts.t.restore : AccountDataTexts.t.archive
                    onClicked: pane.pageState.archiveSelectedList()
                }
                AccountButton {
                    objectName: "deleteListButton"
                    text: AccountDataTexts.t.deleteList
                    onClicked: pane.pageState.deleteSelectedList()
                }
                AccountButton {
                    objectName: "addTitleButton"
                    filled: true
                    text: AccountDataTexts.t.addTitle
                    onClicked: pane.pageState.addListItem()
                }
            }
            Text {
                objectName: "accountListNoTitles"
                width: parent.width
                visible: pane.titles.length === 0
                text: AccountDataTexts.t.noTitles
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                color: Theme.white65
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
            }
            PageListView {
                objectName: "accountListTitles"
                width: parent.width
                spacing: column.spacing
                visible: count > 0
                model: pane.titles

                delegate: Rectangle {
                    id: titleRow
                    objectName: "accountListTitle" + index
                    required property var modelData
                    required property int index
                    width: ListView.view.width
                    height: 48
                    radius: Theme.radiusMedium
                    color: Theme.surface

                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.spaceL
                        anchors.right: remove.left
                        anchors.rightMargin: Theme.spaceXs
                        anchors.verticalCenter: parent.verticalCenter
                        text: titleRow.modelData.title
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideRight
                        color: Theme.white
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                    }
                    TvFocusable {
                        id: remove
                        objectName: "removeTitleButton"
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spaceXs
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32
                        height: 32
                        ensureVisible: true
                        selectHandler: () => pane.pageState.removeListItem(titleRow.modelData.id)
                        property bool hovering: false
                        onHoverChanged: hovered => hovering = hovered

                        Rectangle {
                            anchors.fill: parent
                            radius: 16
                            color: remove.active ? Theme.errorFill : "transparent"
                        }
                        SvgIcon {
                            anchors.centerIn: parent
                            asset: "features/account/icons/ic_close.svg"
                            size: 18
                            color: Theme.white
                        }
                        ToolTip {
                            id: tip
                            text: AccountDataTexts.t.removeFromList
                            visible: remove.hovering || remove.activeFocus
                        }
                    }
                }
            }
        }
    }
}
