import QtQuick
import QtQuick.Controls
import Tessaro

// The chosen ticket's conversation: its subject and pills, its number and date, the bubbles (the
// user's at the right with a golden border, the support's at the left with a grey one), and the reply
// row for an open ticket or the closed-ticket text.
Rectangle {
    id: conversation
    objectName: "supportConversation"

    property DesktopSupportPanelState panelState
    readonly property var ticket: panelState ? panelState.selected : null

    radius: Theme.radiusLarge
    color: Theme.cardFill
    border.color: Theme.outline
    // Laid out physically: bubbles and the reply row keep their sides under mirroring.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Text {
        objectName: "supportPickTicket"
        anchors.centerIn: parent
        width: parent.width - 48
        visible: !conversation.ticket
        text: AccountDataTexts.t.pickTicket
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.white65
        font.family: Theme.fontFamily
        font.pixelSize: 14
    }

    Item {
        id: body
        anchors.fill: parent
        anchors.margins: 16
        visible: !!conversation.ticket

        Item {
            id: header
            width: parent.width
            height: 30
            // Right to left: the subject from the right edge, then the status and category pills.
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true

            Text {
                objectName: "supportSubject"
                anchors.left: parent.left
                anchors.right: pills.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: conversation.ticket ? conversation.ticket.subject : ""
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: 17
                font.weight: Font.Bold
            }
            Row {
                id: pills
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                SupportPill {
                    objectName: "supportStatusPill"
                    text: conversation.ticket ? conversation.ticket.statusLabel : ""
                    accent: conversation.ticket ? conversation.ticket.open : false
                }
                SupportPill {
                    text: conversation.ticket ? conversation.ticket.categoryLabel : ""
                }
            }
        }

        Text {
            id: numberLine
            objectName: "supportNumberLine"
            anchors.top: header.bottom
            anchors.topMargin: 6
            anchors.right: parent.right
            text: conversation.ticket ? AccountDataTexts.t.ticketNumber + conversation.ticket.displayId
                                        + " | " + conversation.ticket.date : ""
            textFormat: Text.PlainText
            color: Theme.white65
            font.family: Theme.fontFamily
            font.pixelSize: 12
            HoverHandler { id: numberHover }
            ToolTip.visible: numberHover.hovered
            ToolTip.text: conversation.ticket ? conversation.ticket.id : ""
        }

        Item {
            id: messages
            anchors.top: numberLine.bottom
            anchors.topMargin: 10
            anchors.bottom: footer.top
            anchors.bottomMargin: 10
            width: parent.width

            LoadingSpinner {
                anchors.centerIn: parent
                width: 32
                height: 32
                visible: conversation.panelState && conversation.panelState.loadingDetail
                color: Theme.gold
            }
            ListView {
                id: bubbles
                objectName: "supportBubbles"
                anchors.fill: parent
                visible: conversation.panelState && !conversation.panelState.loadingDetail
                clip: true
                spacing: 10
                model: conversation.ticket ? conversation.ticket.bubbles : []
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                delegate: Item {
                    id: bubble
                    required property var modelData
                    required property int index
                    width: bubbles.width
                    height: frame.height

                    Rectangle {
                        id: frame
                        objectName: bubble.modelData.user ? "userBubble" : "supportBubble"
                        readonly property real textWidth: Math.min(bubbleText.implicitWidth, 420 - 24)
                        width: Math.max(textWidth, bubbleDate.implicitWidth) + 24
                        height: bubbleColumn.implicitHeight + 20
                        x: bubble.modelData.user ? bubble.width - width : 0
                        radius: Theme.radiusMedium
                        color: Theme.surface
                        border.color: bubble.modelData.user ? Theme.gold : Theme.white24

                        Column {
                            id: bubbleColumn
                            x: 12
                            y: 10
                            width: parent.width - 24
                            spacing: 4
                            Text {
                                id: bubbleText
                                width: frame.textWidth
                                anchors.right: parent.right
                                text: bubble.modelData.text
                                textFormat: Text.PlainText
                                horizontalAlignment: Text.AlignRight
                                wrapMode: Text.Wrap
                                color: Theme.white
                                font.family: Theme.fontFamily
                                font.pixelSize: 14
                            }
                            Text {
                                id: bubbleDate
                                anchors.right: parent.right
                                visible: bubble.modelData.date.length > 0
                                text: bubble.modelData.date
                                textFormat: Text.PlainText
                                color: Theme.white65
                                font.family: Theme.fontFamily
                                font.pixelSize: 11
                            }
                        }
                    }
                }
            }
        }

        Item {
            id: footer
            anchors.bottom: parent.bottom
            width: parent.width
            height: conversation.ticket && conversation.ticket.open ? 72 : closedText.implicitHeight

            // Left to right: the send button at the left, the reply box in the rest. The box comes
            // first, so Tab goes from it to the button.
            AccountDataField {
                objectName: "replyField"
                visible: sendReply.visible
                x: sendReply.width + 8
                width: parent.width - x
                height: parent.height
                lines: 3
                LayoutMirroring.enabled: true
                LayoutMirroring.childrenInherit: true
                hint: AccountDataTexts.t.replyHint
                source: conversation.panelState ? conversation.panelState.replyField : null
            }
            AccountButton {
                id: sendReply
                objectName: "sendReplyButton"
                visible: !!conversation.ticket && conversation.ticket.open
                x: 0
                anchors.verticalCenter: parent.verticalCenter
                filled: true
                enabled: conversation.panelState && !conversation.panelState.sending
                spinning: conversation.panelState && conversation.panelState.sending
                text: AccountDataTexts.t.sendReply
                onClicked: conversation.panelState.sendReply()
            }
            Text {
                id: closedText
                objectName: "supportClosedText"
                anchors.right: parent.right
                width: parent.width
                visible: !!conversation.ticket && !conversation.ticket.open
                text: AccountDataTexts.t.ticketClosedText
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.Wrap
                color: Theme.white65
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
        }
    }
}
