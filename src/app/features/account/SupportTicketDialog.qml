import QtQuick
import QtQuick.Controls
import Tessaro

// The support desk's new ticket: subject, department and message. Send checks and sends while
// the dialog stays open, and closes it once the ticket was filed.
ShellDialog {
    id: dialog
    objectName: "supportTicketDialog"

    property SupportTicketDialogState dialogState

    Connections {
        target: dialog.dialogState
        function onDoneRequested() { dialog.Navigator.done(true) }
    }

    AccountDialogCard {
        width: 520

        Item {
            width: parent.width
            height: 32
            // The cross at the left.
            AccountDialogCross {
                id: closeIcon
                objectName: "supportDialogClose"
                LayoutMirroring.enabled: false
                x: 0
                onPressed: dialog.close()
            }
        }
        AccountDataField {
            objectName: "ticketSubjectField"
            width: parent.width
            focus: true
            hint: AccountDataTexts.t.ticketSubjectHint
            source: dialog.dialogState ? dialog.dialogState.subjectField : null
        }
        AccountFormLabel {
            text: AccountDataTexts.t.department
            font.weight: Font.Bold
        }
        // Right to left: technical, billing, other.
        Row {
            id: departments
            width: parent.width
            spacing: Theme.spaceXs
            Repeater {
                model: [{"label": AccountDataTexts.t.technical, "department": SupportTicketDialogState.TechnicalDepartment, "name": "technical"},
                        {"label": AccountDataTexts.t.financial, "department": SupportTicketDialogState.BillingDepartment, "name": "billing"},
                        {"label": AccountDataTexts.t.other, "department": SupportTicketDialogState.OtherDepartment, "name": "other"}]
                TvFocusable {
                    id: choice
                    objectName: "department-" + modelData.name
                    required property var modelData
                    readonly property bool chosen: dialog.dialogState && dialog.dialogState.department === modelData.department
                    width: (departments.width - 2 * departments.spacing) / 3
                    height: 44
                    selectHandler: () => dialog.dialogState.department = modelData.department
                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radiusMedium
                        color: choice.active ? Theme.goldWash : Theme.surface
                        border.width: choice.chosen || choice.active ? 2 : 1
                        border.color: choice.chosen ? Theme.gold : choice.active ? Theme.white65 : Theme.outline
                    }
                    Text {
                        anchors.centerIn: parent
                        text: choice.modelData.label
                        textFormat: Text.PlainText
                        color: choice.chosen ? Theme.gold : Theme.white
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                    }
                }
            }
        }
        AccountDataField {
            objectName: "ticketMessageField"
            width: parent.width
            lines: 5
            hint: AccountDataTexts.t.ticketMessageHint
            source: dialog.dialogState ? dialog.dialogState.messageField : null
        }
        Row {
            spacing: Theme.spaceXs
            AccountButton {
                objectName: "sendTicketButton"
                filled: true
                enabled: dialog.dialogState && !dialog.dialogState.sending
                spinning: dialog.dialogState && dialog.dialogState.sending
                text: AccountDataTexts.t.sendTicket
                onClicked: dialog.dialogState.send()
            }
            AccountButton {
                objectName: "supportDialogCancel"
                text: AccountDataTexts.t.cancel
                onClicked: dialog.close()
            }
        }
    }
}
