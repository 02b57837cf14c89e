import QtQuick
import Tessaro

// A question of the root navigator: the card with its optional icon and title over the question, and its
// answers in one row, stacked when they do not fit side by side. An answer button calls answer(value);
// a dismissal answers nothing. Each dialog sets its card's looks through `card`.
ShellDialog {
    id: dialog

    property alias card: card
    property string message
    property string messageName
    property color messageColor: Theme.white70
    property int messageAlignment: Text.AlignLeft
    // The answers keep this far below the question, more than the card's spacing.
    property real actionsGap: card.spacing
    property bool actionsCentred: false
    property alias actionsName: actions.objectName
    default property alias answers: actions.data

    function answer(value) {
        dialog.Navigator.done(value)
    }

    // Holds the focus an answer takes by `focus: true`.
    FocusScope {
        width: card.width
        height: card.height
        focus: true

        DialogCard {
            id: card

            Text {
                objectName: dialog.messageName
                width: parent.width
                // A right-to-left mark first: a question that starts with a Latin title still reads right to left.
                text: "\u200F" + dialog.message
                textFormat: Text.PlainText
                horizontalAlignment: dialog.messageAlignment
                wrapMode: Text.Wrap
                color: dialog.messageColor
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
            }
            Grid {
                id: actions
                anchors.horizontalCenter: dialog.actionsCentred ? parent.horizontalCenter : undefined
                topPadding: dialog.actionsGap - card.spacing
                columns: dialog.rowWidth(actions) <= card.width - 2 * card.inset ? Math.max(1, dialog.shownCount(actions)) : 1
                columnSpacing: Theme.spaceXs
                rowSpacing: Theme.space2xs
                horizontalItemAlignment: Grid.AlignHCenter
            }
        }
    }

    function shownCount(grid) {
        let count = 0
        for (let i = 0; i < grid.children.length; ++i) {
            if (grid.children[i].visible)
                ++count
        }
        return count
    }
    function rowWidth(grid) {
        let width = 0
        for (let i = 0; i < grid.children.length; ++i) {
            const child = grid.children[i]
            if (child.visible)
                width += child.implicitWidth + (width > 0 ? grid.columnSpacing : 0)
        }
        return width
    }
}
