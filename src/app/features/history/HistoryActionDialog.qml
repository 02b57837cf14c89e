import QtQuick
import Tessaro

// What to do with a wide history card: go on watching (the title page) or remove the entry. Answers
// the state's card choice, or nothing when dismissed.
ChoiceDialog {
    id: dialog
    objectName: "historyActionDialog"

    property string title

    choiceGap: 9
    card.radius: Theme.radiusLarge
    card.color: Theme.historyDialogFill
    card.border.width: 1
    card.border.color: Theme.historyDialogBorder
    card.title: dialog.title
    card.titleName: "historyActionTitle"
    card.titleSize: Theme.fontTitleSmall

    HistoryDialogButton {
        objectName: "historyActionContinue"
        width: dialog.choiceWidth
        label: HistoryTexts.continueWatching
        autofocus: true
        onPressed: dialog.choose(TvHistoryScreenState.ContinueWatching)
    }
    HistoryDialogButton {
        objectName: "historyActionDelete"
        width: dialog.choiceWidth
        destructive: true
        label: HistoryTexts.removeFromHistory
        onPressed: dialog.choose(TvHistoryScreenState.RemoveEntry)
    }
}
