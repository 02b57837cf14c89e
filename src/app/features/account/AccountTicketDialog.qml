import QtQuick
import QtQuick.Controls
import Tessaro

// A ticket's conversation, read afresh: its subject, its first message and each reply in grey, and
// the close button.
ShellDialog {
    id: dialog
    objectName: "accountTicketDialog"

    property var ticket: null

    AccountDialogCard {
        width: 520 + 48
        title: dialog.ticket ? dialog.ticket.subject : ""

        Flickable {
            objectName: "accountTicketScroll"
            width: 520
            height: Math.min(contentHeight, 420)
            clip: true
            contentWidth: width
            contentHeight: messages.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: messages
                width: parent.width
                spacing: Theme.spaceM
                Text {
                    width: parent.width
                    text: dialog.ticket ? dialog.ticket.message : ""
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                }
                PageListView {
                    objectName: "accountTicketReplies"
                    width: parent.width
                    spacing: messages.spacing
                    visible: count > 0
                    model: dialog.ticket ? dialog.ticket.replies : []

                    delegate: Text {
                        required property var modelData
                        width: ListView.view.width
                        text: modelData.message
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        color: Theme.white65
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                    }
                }
            }
        }
        AccountButton {
            objectName: "accountTicketClose"
            focus: true
            text: AccountDataTexts.t.close
            onClicked: dialog.close()
        }
    }
}
