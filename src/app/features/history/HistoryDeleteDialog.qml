import QtQuick
import Tessaro

// The removal confirmation of a history entry. Answers the state's removal choice (the entry, or an
// episode's whole series), or nothing for cancel and dismissal.
QuestionDialog {
    id: dialog
    objectName: "historyDeleteDialog"

    // {text, episode, confirmLabel}, from the state.
    property var question: ({})

    card.width: 380
    card.spacing: Theme.spaceXl
    card.icon: "features/history/icons/ic_delete_outline.svg"
    card.title: HistoryTexts.deleteTitle
    card.titleSize: Theme.fontTitleLarge
    card.titleAlignment: Text.AlignHCenter
    message: dialog.question.text || ""
    messageName: "historyDeleteQuestion"
    messageAlignment: Text.AlignHCenter
    actionsGap: 24
    actionsCentred: true
    actionsName: "historyDeleteActions"

    HistoryTextButton {
        objectName: "historyDeleteCancel"
        label: HistoryTexts.cancel
        onPressed: dialog.close()
    }
    HistoryTextButton {
        objectName: "historyDeleteAll"
        visible: dialog.question.episode === true
        label: HistoryTexts.deleteAllEpisodes
        textColor: Theme.errorSoft
        onPressed: dialog.answer(TvHistoryScreenState.RemoveSeries)
    }
    HistoryTextButton {
        objectName: "historyDeleteConfirm"
        label: dialog.question.confirmLabel || ""
        fill: Theme.errorFill
        autofocus: true
        onPressed: dialog.answer(TvHistoryScreenState.RemoveOne)
    }
}
