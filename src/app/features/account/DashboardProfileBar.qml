import QtQuick
import Tessaro

// The dashboard's top bar, laid out left to right: the avatar, the name and e-mail, a divider and the
// tab strip, whose buttons run right to left from its right end and scroll sideways.
FocusScope {
    id: bar
    objectName: "dashboardProfileBar"

    required property AccountDashboardState dashboardState

    height: 72
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    function focusCurrentTab() {
        for (let i = 0; i < strip.count; ++i) {
            const button = strip.itemAtIndex(i)
            if (button && button.selected) {
                button.forceActiveFocus()
                return
            }
        }
    }

    DashboardAvatar {
        id: avatar
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        source: bar.dashboardState.avatarSource
        letter: bar.dashboardState.avatarLetter
    }

    Column {
        id: identity
        anchors.left: avatar.right
        anchors.leftMargin: Theme.spaceL
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(240, Math.max(nameText.implicitWidth, emailText.implicitWidth))
        spacing: Theme.space3xs

        Text {
            id: nameText
            objectName: "dashboardName"
            width: parent.width
            text: bar.dashboardState.nameLine
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSubtitle
            font.weight: Font.Bold
        }
        Text {
            id: emailText
            objectName: "dashboardEmail"
            width: parent.width
            text: bar.dashboardState.email
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontCaption
        }
    }

    Rectangle {
        id: divider
        anchors.left: identity.right
        anchors.leftMargin: Theme.spaceXl
        anchors.verticalCenter: parent.verticalCenter
        width: 1
        height: 40
        color: Theme.divider
    }

    SideList {
        id: strip
        objectName: "dashboardTabStrip"
        anchors.left: divider.right
        anchors.leftMargin: Theme.spaceXl
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 44
        layoutDirection: Qt.RightToLeft
        spacing: Theme.spaceXs
        model: bar.dashboardState.tabs
        delegate: DashboardTabButton {
            required property var modelData
            objectName: "dashboardTab_" + modelData.key
            y: 2
            label: modelData.label
            logout: modelData.logout
            selected: bar.dashboardState.currentTab === modelData.tab
            onPressed: bar.dashboardState.selectTab(modelData.tab)
        }
    }
}
