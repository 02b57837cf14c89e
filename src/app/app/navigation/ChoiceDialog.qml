import QtQuick
import Tessaro

// A choice of the root navigator: the card's line, then choices that share the card's width, side by
// side in equal parts or stacked. A choice calls choose(value); a dismissal answers nothing. Each dialog
// sets its card's looks and line through `card` and gives each choice `width: dialog.choiceWidth`.
ShellDialog {
    id: dialog

    property alias card: card
    property bool sideBySide: false
    property real choiceGap: 12
    default property alias choices: choiceGrid.data
    readonly property real choiceWidth: sideBySide
        ? (choiceGrid.width - (choiceGrid.columns - 1) * choiceGap) / choiceGrid.columns
        : choiceGrid.width

    function choose(value) {
        dialog.Navigator.done(value)
    }

    DialogCard {
        id: card
        width: 360
        inset: 20
        spacing: 0
        titleAlignment: Text.AlignHCenter

        // In the layout's right-to-left order: the first choice at the right or on top.
        Grid {
            id: choiceGrid
            width: parent.width
            topPadding: Theme.space2xl
            columns: dialog.sideBySide ? Math.max(1, children.length) : 1
            columnSpacing: dialog.choiceGap
            rowSpacing: dialog.choiceGap
        }
    }
}
