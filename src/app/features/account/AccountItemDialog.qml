import QtQuick
import QtQuick.Controls
import Tessaro

// A new content request (with the IMDb search) or a new ticket: the title and description in
// the page's newItemTitleField and newItemBodyField. Send checks and sends while the dialog stays
// open; it closes once the item was filed.
ShellDialog {
    id: dialog
    objectName: "accountItemDialog"

    property AccountItemDialogState dialogState
    readonly property DesktopAccountDataScreenState pageState: dialogState ? dialogState.page : null
    readonly property bool ticketMode: dialogState ? dialogState.ticketMode : false

    Connections {
        target: dialog.dialogState
        function onDoneRequested() { dialog.Navigator.done(true) }
    }

    AccountDialogCard {
        width: 460
        title: dialog.ticketMode ? AccountDataTexts.t.newTicket : AccountDataTexts.t.newRequest

        Flickable {
            id: flick
            objectName: "accountItemScroll"
            width: parent.width
            // The card stays within 520 high; its content scrolls.
            height: Math.min(contentHeight, 520 - 48 - 14 * 2 - 40 - 48)
            clip: true
            contentWidth: width
            contentHeight: fields.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            // Off while everything fits: even idle and unseen, a bar takes the clicks under it.
            ScrollBar.vertical: ScrollBar {
                id: bar
                policy: flick.contentHeight > flick.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
            }

            Column {
                id: fields
                // Clear of the scroll bar, which lies at the left edge in the mirrored layout and
                // would take the clicks on the fields' ends.
                x: bar.visible ? bar.width : 0
                width: flick.width - x
                spacing: 10

                AccountFormLabel { text: AccountDataTexts.t.itemTitle }
                AccountDataField {
                    objectName: "itemTitleField"
                    width: parent.width
                    focus: true
                    source: dialog.pageState ? dialog.pageState.newItemTitleField : null
                    // Only the user's edits drop the pick, never the text a pick sets.
                    onEdited: dialog.dialogState.titleEdited()
                }
                AccountButton {
                    objectName: "imdbSearchButton"
                    visible: !dialog.ticketMode
                    // Right-aligned: the mirrored left.
                    anchors.left: parent.left
                    enabled: dialog.dialogState && dialog.dialogState.canSearch
                    text: dialog.dialogState && dialog.dialogState.searching ? AccountDataTexts.t.imdbSearching
                                                                             : AccountDataTexts.t.imdbSearch
                    onClicked: dialog.dialogState.search()
                }
                Repeater {
                    model: !dialog.ticketMode && dialog.dialogState ? dialog.dialogState.suggestions : []
                    TvFocusable {
                        id: hit
                        objectName: "imdbHit" + index
                        required property var modelData
                        required property int index
                        width: fields.width
                        height: 48
                        selectHandler: () => dialog.dialogState.pick(index)
                        Rectangle {
                            anchors.fill: parent
                            radius: Theme.radiusMedium
                            color: hit.active ? Theme.goldWash : Theme.surface
                            border.color: hit.active ? Theme.gold : Theme.outline
                        }
                        Column {
                            x: 12
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 24
                            Text {
                                width: parent.width
                                text: hit.modelData.title
                                textFormat: Text.PlainText
                                horizontalAlignment: Text.AlignLeft
                                elide: Text.ElideRight
                                color: Theme.white
                                font.family: Theme.fontFamily
                                font.pixelSize: 13
                            }
                            Text {
                                width: parent.width
                                text: hit.modelData.line
                                textFormat: Text.PlainText
                                horizontalAlignment: Text.AlignLeft
                                color: Theme.white65
                                font.family: Theme.fontFamily
                                font.pixelSize: 11
                            }
                        }
                    }
                }
                Text {
                    objectName: "imdbChosen"
                    width: parent.width
                    visible: !!dialog.dialogState && dialog.dialogState.chosenImdb.length > 0
                    text: dialog.dialogState ? AccountDataTexts.t.chosen + dialog.dialogState.chosenImdb : ""
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.gold
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                }
                AccountFormLabel { text: AccountDataTexts.t.itemBody }
                AccountDataField {
                    objectName: "itemBodyField"
                    width: parent.width
                    lines: 3
                    source: dialog.pageState ? dialog.pageState.newItemBodyField : null
                }
            }
        }

        Row {
            spacing: 8
            AccountButton {
                objectName: "itemCancel"
                text: AccountDataTexts.t.cancel
                onClicked: dialog.close()
            }
            AccountButton {
                objectName: "itemSend"
                filled: true
                enabled: dialog.dialogState && !dialog.dialogState.sending
                spinning: dialog.dialogState && dialog.dialogState.sending
                text: AccountDataTexts.t.send
                onClicked: dialog.dialogState.send()
            }
        }
    }
}
