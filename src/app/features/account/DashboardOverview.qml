import QtQuick
import Tessaro

// The dashboard's overview: the notifications, the subscription and tickets panels, the social links
// and the menu grid. From 760 pixels of its own width the panels stand side by side and the grid has
// three columns; below, the panels stack and the grid has two.
Column {
    id: overview
    objectName: "dashboardOverview"

    required property AccountDashboardState dashboardState
    readonly property bool wide: width >= 760
    readonly property int menuColumns: wide ? 3 : 2

    spacing: Theme.spaceXl

    Repeater {
        model: overview.dashboardState.notificationLines
        delegate: DashboardBox {
            required property string modelData
            width: overview.width
            height: 48
            SvgIcon {
                id: bell
                anchors.left: parent.left
                anchors.leftMargin: Theme.spaceL
                anchors.verticalCenter: parent.verticalCenter
                asset: "features/account/icons/ic_bell.svg"
                size: 20
                color: Theme.gold
            }
            Text {
                anchors.left: bell.right
                anchors.leftMargin: Theme.spaceS
                anchors.right: parent.right
                anchors.rightMargin: Theme.spaceL
                anchors.verticalCenter: parent.verticalCenter
                text: modelData
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
            }
        }
    }

    Grid {
        id: panels
        objectName: "dashboardPanels"
        width: overview.width
        columns: overview.wide ? 2 : 1
        spacing: Theme.spaceXl
        readonly property real cellWidth: overview.wide ? (width - spacing) / 2 : width

        // First, so it stands on the right when the two share a row.
        DashboardBox {
            id: subscriptionPanel
            objectName: "dashboardSubscriptionPanel"
            width: panels.cellWidth
            height: 300
            Column {
                anchors.centerIn: parent
                spacing: Theme.spaceL
                SubscriptionGauge {
                    anchors.horizontalCenter: parent.horizontalCenter
                    percent: overview.dashboardState.percent
                }
                // The gauge's arc ends hang about 32 pixels below its box.
                Item { width: 1; height: 24 }
                SubscriptionStatusBadge {
                    anchors.horizontalCenter: parent.horizontalCenter
                    active: overview.dashboardState.subscriptionActive
                    label: overview.dashboardState.statusLabel
                }
                Text {
                    objectName: "dashboardExpiry"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: overview.dashboardState.expiryLine
                    textFormat: Text.PlainText
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                }
            }
        }

        DashboardBox {
            id: ticketsPanel
            objectName: "dashboardTicketsPanel"
            width: panels.cellWidth
            height: overview.wide ? subscriptionPanel.height : 150

            Text {
                id: ticketsTitle
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: Theme.space2xl
                text: DashboardTexts.tickets
                textFormat: Text.PlainText
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSubtitle
                font.weight: Font.Bold
            }
            TvFocusable {
                id: viewAll
                objectName: "dashboardViewAllTickets"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.spaceL
                width: viewAllRow.implicitWidth + 28
                height: 36
                selectHandler: function() { overview.dashboardState.selectTab(DashboardTab.Support) }
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radiusMedium
                    color: viewAll.active ? Theme.goldWash : "transparent"
                    border.width: viewAll.active ? 2 : 1
                    border.color: viewAll.active ? Theme.gold : Theme.outline
                    Row {
                        id: viewAllRow
                        anchors.centerIn: parent
                        spacing: Theme.space2xs
                        SvgIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            asset: "features/account/icons/ic_headset.svg"
                            size: 16
                            color: Theme.white
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: DashboardTexts.viewAll
                            textFormat: Text.PlainText
                            color: Theme.white
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSmall
                        }
                    }
                }
            }
            // At the top left of the space under the header.
            Text {
                objectName: "dashboardTicketLine"
                LayoutMirroring.enabled: false
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: viewAll.bottom
                anchors.margins: Theme.space2xl
                text: overview.dashboardState.ticketLine
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
            }
        }
    }

    Grid {
        id: socials
        width: overview.width
        columns: 2
        spacing: Theme.spaceXl
        DashboardSocialPanel {
            objectName: "dashboardTelegram"
            width: (socials.width - socials.spacing) / 2
            title: DashboardTexts.telegram
            icon: "features/account/icons/ic_send.svg"
            link: overview.dashboardState.telegram
            onPressed: overview.dashboardState.openSocial(link)
        }
        DashboardSocialPanel {
            objectName: "dashboardInstagram"
            width: (socials.width - socials.spacing) / 2
            title: DashboardTexts.instagram
            icon: "features/account/icons/ic_camera.svg"
            link: overview.dashboardState.instagram
            onPressed: overview.dashboardState.openSocial(link)
        }
    }

    Grid {
        id: menuGrid
        objectName: "dashboardMenuGrid"
        width: overview.width
        columns: overview.menuColumns
        spacing: Theme.spaceM
        Repeater {
            model: overview.dashboardState.menu
            delegate: DashboardMenuTile {
                required property var modelData
                required property int index
                objectName: "dashboardTile_" + modelData.key
                width: (menuGrid.width - menuGrid.spacing * (overview.menuColumns - 1)) / overview.menuColumns
                title: modelData.title
                icon: modelData.icon
                marked: index === 0
                onPressed: overview.dashboardState.openMenuTile(index)
            }
        }
    }
}
