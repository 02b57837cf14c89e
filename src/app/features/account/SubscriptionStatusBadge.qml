import QtQuick
import Tessaro

// Whether the subscription is active, as a green or red pill. The colour follows the flag even when
// the service's own label says otherwise.
Rectangle {
    id: badge
    objectName: "subscriptionStatusBadge"

    property bool active: false
    property string label: ""

    implicitWidth: caption.implicitWidth + 36
    implicitHeight: caption.implicitHeight + 16
    radius: 24
    color: active ? Theme.badgeActiveFill : Theme.badgeInactiveFill
    border.width: 1.5
    border.color: active ? Theme.badgeActiveBorder : Theme.badgeInactiveBorder

    Text {
        id: caption
        objectName: "subscriptionStatusText"
        anchors.centerIn: parent
        text: badge.label !== "" ? badge.label
                                 : (badge.active ? DashboardTexts.subscriptionActive : DashboardTexts.subscriptionInactive)
        textFormat: Text.PlainText
        color: badge.active ? Theme.badgeActiveText : Theme.badgeInactiveText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        font.weight: Font.Bold
    }
}
