import QtQuick
import QtQuick.Controls
import Tessaro

// The support desk: the new ticket button, then a row laid out left to right whatever the mirroring: the
// 360-wide ticket list at the left and the chosen ticket's conversation in the rest.
FocusScope {
    id: panel
    objectName: "desktopSupportPanel"

    property AppServices services: AppServices
    readonly property alias panelState: panelState

    implicitWidth: 960
    implicitHeight: fileTicket.height + 16 + 550

    DesktopSupportPanelState {
        id: panelState
        objectName: "supportPanelState"
        services: panel.services
    }

    Component.onCompleted: panelState.start()

    AccountButton {
        id: fileTicket
        objectName: "fileTicketButton"
        // At the right edge: the left one under mirroring.
        anchors.left: parent.left
        filled: true
        focus: true
        text: AccountDataTexts.t.fileTicket
        onClicked: panelState.createTicket()
    }

    Item {
        id: row
        objectName: "supportRow"
        y: fileTicket.height + 16
        width: parent.width
        height: 550
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        Rectangle {
            id: listPanel
            objectName: "supportTicketList"
            x: 0
            width: 360
            height: parent.height
            radius: Theme.radiusLarge
            color: Theme.cardFill
            border.color: Theme.outline
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            readonly property int shown: panelState.shown

            Item {
                id: listHeading
                x: 16
                y: 16
                width: parent.width - 32
                height: 32
                Text {
                    anchors.left: parent.left
                    anchors.right: countPill.left
                    anchors.rightMargin: Theme.spaceXs
                    anchors.verticalCenter: parent.verticalCenter
                    text: AccountDataTexts.t.yourTickets
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSubtitle
                    font.weight: Font.Bold
                }
                SupportPill {
                    id: countPill
                    objectName: "supportTicketCount"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: panelState.ticketCount + AccountDataTexts.t.ticketsBadge
                    accent: true
                }
            }

            Item {
                id: listBody
                x: 16
                y: listHeading.y + listHeading.height + 12
                width: parent.width - 32
                height: parent.height - y - 16

                LoadingSpinner {
                    anchors.centerIn: parent
                    width: 32
                    height: 32
                    visible: listPanel.shown === DesktopSupportPanelState.Loading
                    color: Theme.gold
                }
                AccountButton {
                    objectName: "supportRetry"
                    anchors.centerIn: parent
                    visible: listPanel.shown === DesktopSupportPanelState.Failed
                    text: AccountDataTexts.t.retry
                    onClicked: panelState.loadTickets(false)
                }
                Text {
                    objectName: "supportNoTickets"
                    anchors.centerIn: parent
                    width: parent.width
                    visible: listPanel.shown === DesktopSupportPanelState.Empty
                    text: AccountDataTexts.t.noTickets
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: Theme.white65
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                }
                ListView {
                    id: cards
                    objectName: "supportTicketCards"
                    anchors.fill: parent
                    visible: listPanel.shown === DesktopSupportPanelState.Tickets
                    clip: true
                    spacing: Theme.spaceXs
                    model: listPanel.shown === DesktopSupportPanelState.Tickets ? panelState.tickets : []
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}

                    delegate: TvFocusable {
                        id: card
                        objectName: "supportTicketCard" + index
                        required property var modelData
                        required property int index
                        readonly property bool chosen: panelState.selectedId === modelData.id
                        width: cards.width
                        height: 96
                        selectHandler: () => panelState.selectTicket(modelData.id)

                        Rectangle {
                            anchors.fill: parent
                            radius: Theme.radiusMedium
                            color: card.active ? Theme.goldWash : Theme.surface
                            border.width: card.chosen || card.active ? 2 : 1
                            border.color: card.chosen ? Theme.gold : card.active ? Theme.white65 : Theme.outline
                        }
                        Column {
                            x: 12
                            y: 10
                            width: parent.width - 24
                            spacing: Theme.space2xs
                            // The status pill at the right, the date at the left.
                            Item {
                                width: parent.width
                                height: 24
                                SupportPill {
                                    anchors.left: parent.left
                                    text: card.modelData.statusLabel
                                    accent: card.modelData.open
                                }
                                Text {
                                    objectName: "supportCardDate"
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: card.modelData.date
                                    textFormat: Text.PlainText
                                    color: Theme.white65
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontCaption
                                }
                            }
                            Text {
                                width: parent.width
                                text: card.modelData.subject
                                textFormat: Text.PlainText
                                horizontalAlignment: Text.AlignLeft
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                color: Theme.white
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.fontBody
                                font.weight: Font.Bold
                            }
                            Text {
                                width: parent.width
                                text: card.modelData.footer
                                textFormat: Text.PlainText
                                horizontalAlignment: Text.AlignLeft
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                color: Theme.white65
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.fontCaption
                            }
                        }
                    }
                }
            }
        }

        SupportConversation {
            x: listPanel.width + 16
            width: parent.width - x
            height: parent.height
            panelState: panel.panelState
        }
    }
}
