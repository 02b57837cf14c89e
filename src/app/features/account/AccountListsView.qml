import QtQuick
import QtQuick.Controls
import Tessaro

// The user-list manager of "/account/lists": the make and archive-switch buttons, then a row laid out
// left to right whatever the mirroring: the 360-wide pane of lists at the left edge and the chosen
// list's detail in the rest.
FocusScope {
    id: view
    objectName: "accountListsView"

    property DesktopAccountDataScreenState pageState
    readonly property bool archived: pageState ? pageState.showArchived : false

    implicitHeight: buttons.height + 16 + panes.height

    // Right to left from the right edge (the mirrored left).
    Row {
        id: buttons
        objectName: "accountListsButtons"
        anchors.left: parent.left
        spacing: Theme.spaceS

        AccountButton {
            objectName: "newListButton"
            filled: true
            focus: true
            text: AccountDataTexts.t.newList
            onClicked: view.pageState.createList()
        }
        AccountButton {
            objectName: "archiveSwitchButton"
            text: view.archived ? AccountDataTexts.t.activeLists : AccountDataTexts.t.listsArchive
            onClicked: view.pageState.toggleArchivedLists()
        }
    }

    Item {
        id: panes
        objectName: "accountListsPanes"
        y: buttons.height + 16
        width: parent.width
        height: 548
        // Left to right under mirroring: the list pane stays at the left edge.
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        Rectangle {
            id: listPane
            objectName: "accountListPane"
            x: 0
            width: 360
            height: parent.height
            radius: Theme.radiusLarge
            color: Theme.cardFill
            border.color: Theme.outline
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true

            Item {
                id: paneHeading
                x: 16
                y: 16
                width: parent.width - 32
                height: 32

                Text {
                    objectName: "accountListsHeading"
                    anchors.left: parent.left
                    anchors.right: badge.left
                    anchors.rightMargin: Theme.spaceXs
                    anchors.verticalCenter: parent.verticalCenter
                    text: view.archived ? AccountDataTexts.t.archivedLists : AccountDataTexts.t.yourLists
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSubtitle
                    font.weight: Font.Bold
                }
                Rectangle {
                    id: badge
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: badgeText.implicitWidth + 20
                    height: 26
                    radius: 13
                    color: Theme.goldWash
                    Text {
                        id: badgeText
                        objectName: "accountListsBadge"
                        anchors.centerIn: parent
                        text: (view.pageState ? view.pageState.lists.length : 0) + AccountDataTexts.t.listsBadge
                        textFormat: Text.PlainText
                        color: Theme.gold
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontCaption
                    }
                }
            }

            Item {
                id: paneBody
                x: 16
                y: paneHeading.y + paneHeading.height + 12
                width: parent.width - 32
                height: parent.height - y - 16
                readonly property int shown: view.pageState ? view.pageState.shown : -1

                LoadingSpinner {
                    anchors.centerIn: parent
                    width: 32
                    height: 32
                    visible: paneBody.shown === DesktopAccountDataScreenState.Loading
                    color: Theme.gold
                }
                AccountButton {
                    objectName: "accountListsRetry"
                    anchors.centerIn: parent
                    visible: paneBody.shown === DesktopAccountDataScreenState.Failed
                    text: AccountDataTexts.t.retry
                    onClicked: view.pageState.load()
                }
                AccountDashedPlaceholder {
                    objectName: "accountListsPlaceholder"
                    anchors.fill: parent
                    visible: paneBody.shown === DesktopAccountDataScreenState.Empty
                    radius: 18
                    text: view.archived ? AccountDataTexts.t.noArchivedLists : AccountDataTexts.t.noLists
                    onCreate: view.pageState.createList()
                }
                ListView {
                    id: tiles
                    objectName: "accountListTiles"
                    anchors.fill: parent
                    visible: paneBody.shown === DesktopAccountDataScreenState.Lists
                    clip: true
                    spacing: Theme.spaceXs
                    model: paneBody.shown === DesktopAccountDataScreenState.Lists ? view.pageState.lists : []
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}

                    delegate: TvFocusable {
                        id: tile
                        objectName: "accountListTile" + index
                        required property var modelData
                        required property int index
                        readonly property bool chosen: view.pageState.selectedListId === modelData.id
                        width: tiles.width
                        height: 64
                        selectHandler: () => view.pageState.selectList(modelData.id)

                        Rectangle {
                            anchors.fill: parent
                            radius: Theme.radiusMedium
                            color: tile.active ? Theme.goldWash : Theme.surface
                            border.width: tile.chosen || tile.active ? 2 : 1
                            border.color: tile.chosen ? Theme.gold : tile.active ? Theme.white65 : Theme.outline

                            Column {
                                x: 14
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 28
                                spacing: Theme.space4xs
                                Text {
                                    width: parent.width
                                    text: tile.modelData.title
                                    textFormat: Text.PlainText
                                    horizontalAlignment: Text.AlignLeft
                                    elide: Text.ElideRight
                                    color: Theme.white
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontBodyLarge
                                    font.weight: Font.Bold
                                }
                                Text {
                                    objectName: "accountListKind"
                                    width: parent.width
                                    text: tile.modelData.series ? AccountDataTexts.t.series : AccountDataTexts.t.film
                                    textFormat: Text.PlainText
                                    horizontalAlignment: Text.AlignLeft
                                    color: Theme.white65
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontCaption
                                }
                            }
                        }
                    }
                }
            }
        }

        Item {
            id: detailArea
            objectName: "accountListDetailArea"
            x: listPane.width + 16
            width: parent.width - x
            height: parent.height
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            readonly property int shown: view.pageState ? view.pageState.detail : -1

            AccountDashedPlaceholder {
                objectName: "accountDetailPlaceholder"
                anchors.fill: parent
                visible: detailArea.shown === DesktopAccountDataScreenState.NoListChosen
                radius: 20
                text: AccountDataTexts.t.firstListHint
                onCreate: view.pageState.createList()
            }
            LoadingSpinner {
                anchors.centerIn: parent
                width: 32
                height: 32
                visible: detailArea.shown === DesktopAccountDataScreenState.DetailLoading
                color: Theme.gold
            }
            AccountListDetailPane {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 600)
                height: parent.height
                visible: detailArea.shown === DesktopAccountDataScreenState.DetailShown
                pageState: view.pageState
            }
        }
    }
}
