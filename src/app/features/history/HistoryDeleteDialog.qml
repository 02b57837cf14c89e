import QtQuick
import Tessaro

// The removal confirmation of a history entry. Answers "one", "all" (an episode's whole series), or
// nothing for cancel and dismissal.
ShellDialog {
    id: dialog
    objectName: "historyDeleteDialog"

    // {text, episode, confirmLabel}, from the state.
    property var question: ({})

    function choose(value) {
        dialog.Navigator.done(value)
    }

    DialogCard {
        width: 380
        spacing: 0

        SvgIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            asset: "features/history/icons/ic_delete_outline.svg"
            size: 34
            color: Theme.errorSoft
        }
        Item { width: 1; height: 16 }
        Text {
            width: parent.width
            text: HistoryTexts.deleteTitle
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: 20
            font.weight: Font.Bold
        }
        Item { width: 1; height: 16 }
        Text {
            objectName: "historyDeleteQuestion"
            width: parent.width
            // A right-to-left mark first: a question that starts with a Latin title still reads right to left.
            text: "\u200F" + (dialog.question.text || "")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.white70
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
        Item { width: 1; height: 24 }

        // One centred row, or a centred stack when the actions do not fit side by side.
        Grid {
            id: actions
            objectName: "historyDeleteActions"
            anchors.horizontalCenter: parent.horizontalCenter
            readonly property real rowWidth: cancel.implicitWidth + (all.visible ? all.implicitWidth + 8 : 0)
                                             + confirm.implicitWidth + 8
            columns: rowWidth <= parent.width ? (all.visible ? 3 : 2) : 1
            columnSpacing: 8
            rowSpacing: 6
            horizontalItemAlignment: Grid.AlignHCenter

            HistoryTextButton {
                id: cancel
                objectName: "historyDeleteCancel"
                label: HistoryTexts.cancel
                onPressed: dialog.choose("")
            }
            HistoryTextButton {
                id: all
                objectName: "historyDeleteAll"
                visible: dialog.question.episode === true
                label: HistoryTexts.deleteAllEpisodes
                textColor: Theme.errorSoft
                onPressed: dialog.choose("all")
            }
            HistoryTextButton {
                id: confirm
                objectName: "historyDeleteConfirm"
                label: dialog.question.confirmLabel || ""
                fill: Theme.errorFill
                autofocus: true
                onPressed: dialog.choose("one")
            }
        }
    }
}
