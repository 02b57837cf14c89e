import QtQuick
import Tessaro

// The TV form's choices for the open panel: a column of focusable rows, the selected one focused.
// Enter chooses, Back closes the list, Up and Down walk it.
Rectangle {
    id: panel

    required property var playerState

    // Focuses the selected row, else the first.
    function focusSelected() {
        if (!panel.visible)
            return
        const entries = panel.playerState.panelEntries
        let chosen = 0
        for (let i = 0; i < entries.length; ++i) {
            if (entries[i].selected) {
                chosen = i
                break
            }
        }
        rows.positionViewAtIndex(chosen, ListView.Contain)
        const row = rows.itemAtIndex(chosen)
        if (row)
            row.forceActiveFocus(Qt.OtherFocusReason)
    }

    width: 300
    // The room the form leaves; dozens of entries scroll inside it.
    property real maxHeight: 390

    // From the count, not the content height: a list without height would make no rows to measure.
    height: Math.max(64, Math.min(rows.count * 52 - 4 + 16, maxHeight))
    radius: Theme.radiusLarge
    color: Theme.surface
    border.width: 1
    border.color: Theme.outline

    ListView {
        id: rows
        anchors.fill: parent
        anchors.margins: Theme.spaceXs
        clip: true
        spacing: Theme.space3xs
        boundsBehavior: Flickable.StopAtBounds
        model: panel.playerState.panelEntries
        onCountChanged: Qt.callLater(panel.focusSelected)

        delegate: TvFocusable {
            id: row
            required property var modelData
            required property int index
            objectName: "playerTvPanelRow"
            width: ListView.view.width
            height: 48
            ensureVisible: true
            // A row made after the list showed takes the focus itself when it is the one to start on.
            Component.onCompleted: if (panel.visible && (row.modelData.selected || row.index === 0)) Qt.callLater(panel.focusSelected)
            selectHandler: function() { panel.playerState.choosePanelEntry(row.index) }
            keyHandler: (event, node) => panel.playerState.panelKey(event.key, event.modifiers, event.phase)

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusMedium
                color: row.active ? Theme.goldWash : "transparent"
                border.width: row.active ? 2 : 0
                border.color: Theme.gold
            }

            // Right to left: the mark first, then the label.
            Row {
                anchors.fill: parent
                anchors.leftMargin: Theme.spaceM
                anchors.rightMargin: Theme.spaceM
                spacing: Theme.spaceS

                Item {
                    width: 20
                    height: parent.height

                    SvgIcon {
                        anchors.centerIn: parent
                        visible: row.modelData.selected
                        asset: "features/player/icons/ic_check.svg"
                        size: 20
                        color: Theme.gold
                    }
                }

                Text {
                    width: parent.width - 30
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.label
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBodyLarge
                }
            }
        }
    }
}
