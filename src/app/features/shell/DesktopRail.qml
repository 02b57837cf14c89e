import QtQuick
import QtQuick.Layouts
import Tessaro

// The shell's menu at the right edge: the six tabs and the account actions. Narrow (icons only) until
// the pointer enters it, then wide with labels; it takes its width from the content beside it.
Rectangle {
    id: rail
    objectName: "desktopRail"

    // A TvMenuItemSpec.Tab value.
    property int currentTab
    property bool loggedIn
    readonly property alias expanded: railState.expanded
    // A menu record chosen by a click or an activation key; the rail itself does not debounce.
    signal select(var item)

    width: expanded ? 260 : 72
    Behavior on width {
        NumberAnimation { duration: Theme.durationRailExpand; easing.type: Easing.OutCubic }
    }
    color: Theme.railFill
    clip: true

    DesktopRailState {
        id: railState
        loggedIn: rail.loggedIn
    }

    HoverHandler {
        id: hover
        onHoveredChanged: railState.expanded = hovered
    }

    // An entry the keys reach is scrolled fully into view; one under the pointer stays where it is, so
    // a click's release lands where its press did.
    readonly property Item focusedItem: Window.activeFocusItem
    onFocusedItemChanged: {
        let entry = focusedItem
        while (entry && entry.parent !== column)
            entry = entry.parent
        if (!entry || (hover.hovered && entry.contains(entry.mapFromItem(rail, hover.point.position))))
            return
        const top = column.y + entry.y - column.spacing
        const bottom = column.y + entry.y + entry.height + column.spacing
        if (top < scroller.contentY)
            scroller.contentY = Math.max(0, top)
        else if (bottom > scroller.contentY + scroller.height)
            scroller.contentY = Math.min(scroller.contentHeight - scroller.height, bottom - scroller.height)
    }

    // The separator on the side facing the content (x is not mirrored).
    Rectangle {
        x: 0
        width: 1
        height: parent.height
        color: Theme.divider
    }

    // Widened in a low window the column is taller than the rail: it then scrolls, and an entry the
    // keys reach is scrolled into view.
    Flickable {
        id: scroller
        objectName: "railScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + column.y + 10)
        interactive: contentHeight > height
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            x: 10
            y: 12
            width: scroller.width - 20
            height: scroller.contentHeight - y - 10
            spacing: Theme.space2xs

            RailExpandedAction {
                objectName: "railTopAccount"
                visible: railState.expanded
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.spaceXs
                icon: railState.accountIcon
                label: railState.topLabel
                subtitle: railState.topSubtitle
                expanded: true
                onTap: rail.select(railState.accountItem)
            }

            Repeater {
                model: railState.tabs

                DesktopRailButton {
                    required property var modelData
                    Layout.fillWidth: true
                    item: modelData
                    selected: modelData.tab === rail.currentTab
                    expanded: railState.expanded
                    onTap: rail.select(modelData)
                }
            }

            Item {
                Layout.fillHeight: true
            }

            RailExpandedAction {
                objectName: "railBottomAccount"
                Layout.fillWidth: true
                icon: railState.accountIcon
                label: railState.bottomLabel
                expanded: railState.expanded
                onTap: rail.select(railState.accountItem)
            }

            RailExpandedAction {
                objectName: "railExtraAction"
                Layout.fillWidth: true
                Layout.topMargin: Theme.space4xs
                icon: railState.extraIcon
                label: railState.extraLabel
                expanded: railState.expanded
                onTap: rail.select(railState.extraItem)
            }

            Text {
                objectName: "railVersion"
                Layout.fillWidth: true
                Layout.topMargin: Theme.space2xs
                text: railState.versionLine
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                color: Theme.railVersion
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontMicro
            }
        }
    }
}
