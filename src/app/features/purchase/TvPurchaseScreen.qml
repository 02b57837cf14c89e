import QtQuick
import QtQuick.Controls
import Tessaro

// The subscription purchase page: the plans as focusable cards, or the payment QR code while a payment
// waits. TvPurchaseScreenState fetches, starts and polls. Pushed above the dashboard it has no back
// control of its own: the shell's back handling removes it.
FocusScope {
    id: screen
    objectName: "tvPurchaseScreen"

    readonly property alias purchaseState: purchaseState
    readonly property bool paying: purchaseState.paymentUrl !== ""

    TvFocusTraversal.route: true

    TvPurchaseScreenState {
        id: purchaseState
        objectName: "purchaseState"
        services: AppServices
    }

    Component.onCompleted: purchaseState.start()

    Rectangle {
        anchors.fill: parent
        color: Theme.black
    }

    Flickable {
        id: scroller
        objectName: "purchasePlansView"
        anchors.fill: parent
        visible: !screen.paying
        contentWidth: width
        contentHeight: column.height + 56
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            x: 28
            y: 28
            width: scroller.width - 56
            spacing: Theme.spaceM

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                text: PurchaseTexts.title
                textFormat: Text.PlainText
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
            }
            Text {
                objectName: "purchaseStatus"
                width: parent.width
                visible: purchaseState.status !== ""
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: purchaseState.status
                textFormat: Text.PlainText
                color: purchaseState.statusIsGood ? Theme.gold : Theme.errorText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }

            Item {
                width: parent.width
                height: Math.max(scroller.height - 140, 120)
                visible: purchaseState.loading || purchaseState.plans.length === 0
                LoadingSpinner {
                    objectName: "purchaseSpinner"
                    anchors.centerIn: parent
                    width: 36
                    height: 36
                    visible: purchaseState.loading
                    color: Theme.gold
                }
                Text {
                    objectName: "purchaseEmpty"
                    anchors.centerIn: parent
                    visible: !purchaseState.loading
                    text: PurchaseTexts.noPlans
                    textFormat: Text.PlainText
                    color: Theme.white65
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBodyLarge
                }
            }

            Grid {
                id: grid
                objectName: "purchasePlanGrid"
                readonly property int gap: 12
                // As many columns as fit with tiles at most 300 wide.
                readonly property int count: Math.max(1, Math.ceil((width + gap) / (300 + gap)))
                readonly property real tileWidth: (width - gap * (count - 1)) / count
                width: parent.width
                columns: count
                spacing: gap
                Repeater {
                    model: purchaseState.plans
                    delegate: PlanCard {
                        required property var modelData
                        required property int index
                        objectName: "planCard_" + index
                        face: modelData
                        width: grid.tileWidth
                        height: grid.tileWidth / 1.15
                        onChosen: purchaseState.selectPlan(index)
                    }
                }
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: screen.paying
        sourceComponent: PurchasePaymentView {
            purchaseState: screen.purchaseState
        }
    }
}
