import QtQuick
import Tessaro

// The exit confirmation: yes ends the application, no closes the dialog. The barrier does not
// dismiss it; a back request does.
ChoiceDialog {
    id: dialog
    objectName: "exitDialog"
    barrierDismissible: false
    sideBySide: true
    card.radius: Theme.radiusMedium
    card.color: Theme.surface
    card.title: ShellTexts.exitQuestion
    card.titleSize: Theme.fontBodyLarge
    card.titleWeight: Theme.weightMedium

    TvDialogButton {
        objectName: "exitYes"
        width: dialog.choiceWidth
        label: ShellTexts.yes
        autofocus: true
        onPressed: Qt.quit()
    }
    TvDialogButton {
        objectName: "exitNo"
        width: dialog.choiceWidth
        label: ShellTexts.no
        onPressed: dialog.close()
    }
}
