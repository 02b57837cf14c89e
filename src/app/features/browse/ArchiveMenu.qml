import QtQuick
import QtQuick.Controls
import Tessaro

// A chip's menu below the chip: arrows move through the entries, Enter or a click chooses, Escape or a
// click outside closes.
Popup {
    id: menu

    // Each entry {value, label}.
    property var entries: []
    signal chosen(string value)

    function openBelow(chip) {
        parent = chip
        // Flush with the chip's right end: the chips are read from the right, the first ones against the
        // page's right edge.
        x = chip.width - width
        y = chip.height + 4
        open()
    }

    padding: Theme.space2xs
    modal: false
    focus: true
    onAboutToShow: FocusReturn.remember()
    onClosed: FocusReturn.giveBack()
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: {
        for (let i = 0; i < column.children.length; ++i) {
            if (column.children[i].objectName === "menuEntry0") {
                column.children[i].forceActiveFocus()
                return
            }
        }
    }

    background: Rectangle {
        radius: Theme.radiusMedium
        color: Theme.surface
        border.color: Theme.rowControlBorder
    }

    contentItem: Column {
        id: column
        TvFocusTraversal.route: true

        Repeater {
            model: menu.entries
            delegate: TvFocusable {
                id: entry
                required property var modelData
                required property int index
                objectName: "menuEntry" + index
                width: 220
                height: 38
                selectHandler: function() {
                    menu.close()
                    menu.chosen(entry.modelData.value)
                }

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radiusBar
                    color: entry.active ? Theme.goldWash : "transparent"
                }
                Text {
                    anchors.fill: parent
                    anchors.rightMargin: Theme.spaceM
                    anchors.leftMargin: Theme.spaceM
                    text: entry.modelData.label
                    textFormat: Text.PlainText
                    color: entry.active ? Theme.gold : Theme.white
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                }
            }
        }
    }
}
