import QtQuick
import QtQuick.Controls
import Tessaro

// The list dialogs of the list manager. A new list: title, description and kind tiles; its make button answers
// {kind} only once the title is not blank. An edit: title, description and a kind
// drop-down; save answers {kind} whatever was typed. Cancel and dismissal answer nothing.
ShellDialog {
    id: dialog
    objectName: "accountListDialog"

    property DesktopAccountDataScreenState pageState
    property int mode: DesktopAccountDataScreenState.CreateList
    // The dialog's own choice: films, series, or a kind of the service's that neither names.
    property int kind: DesktopAccountDataScreenState.MoviesKind
    readonly property bool creating: mode === DesktopAccountDataScreenState.CreateList

    background: Rectangle {
        objectName: "dialogBarrier"
        color: dialog.creating ? Theme.barrierStrong : Theme.barrier
    }

    AccountDialogCard {
        width: dialog.creating ? 860 : 460
        title: dialog.creating ? "" : AccountDataTexts.t.editList

        Item {
            width: parent.width
            height: closeIcon.height
            visible: dialog.creating
            // The close icon at the top-left corner.
            AccountDialogCross {
                id: closeIcon
                objectName: "listDialogClose"
                LayoutMirroring.enabled: false
                x: 0
                onPressed: dialog.close()
            }
        }

        AccountDataField {
            objectName: "listTitleField"
            width: parent.width
            focus: true
            hint: AccountDataTexts.t.listTitleHint
            source: dialog.pageState ? (dialog.creating ? dialog.pageState.newListTitleField
                                                        : dialog.pageState.editListTitleField) : null
        }
        AccountDataField {
            objectName: "listDescriptionField"
            width: parent.width
            lines: dialog.creating ? 4 : 3
            hint: AccountDataTexts.t.listDescriptionHint
            source: dialog.pageState ? (dialog.creating ? dialog.pageState.newListDescriptionField
                                                        : dialog.pageState.editListDescriptionField) : null
        }

        AccountFormLabel {
            visible: dialog.creating
            text: AccountDataTexts.t.listKind
        }
        // Right to left: film at the right.
        Row {
            id: kindTiles
            visible: dialog.creating
            width: parent.width
            spacing: Theme.spaceM
            Repeater {
                model: [{"label": AccountDataTexts.t.film, "value": DesktopAccountDataScreenState.MoviesKind, "name": "movies"},
                        {"label": AccountDataTexts.t.series, "value": DesktopAccountDataScreenState.SeriesKind, "name": "series"}]
                TvFocusable {
                    id: kindTile
                    objectName: "listKind-" + modelData.name
                    required property var modelData
                    readonly property bool chosen: dialog.kind === modelData.value
                    width: (kindTiles.width - kindTiles.spacing) / 2
                    height: 52
                    selectHandler: () => dialog.kind = modelData.value
                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radiusMedium
                        color: kindTile.chosen ? Theme.goldWash : Theme.surface
                        border.width: kindTile.chosen || kindTile.active ? 2 : 1
                        border.color: kindTile.chosen ? Theme.gold : kindTile.active ? Theme.white65 : Theme.outline
                    }
                    Text {
                        anchors.centerIn: parent
                        text: kindTile.modelData.label
                        textFormat: Text.PlainText
                        color: kindTile.chosen ? Theme.white : Theme.white70
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBodyLarge
                    }
                }
            }
        }

        ComboBox {
            id: kindChoice
            objectName: "listKindChoice"
            visible: !dialog.creating
            width: parent.width
            textRole: "label"
            valueRole: "value"
            model: [{"label": AccountDataTexts.t.film, "value": DesktopAccountDataScreenState.MoviesKind},
                    {"label": AccountDataTexts.t.series, "value": DesktopAccountDataScreenState.SeriesKind}]
            // A kind outside the two shows no choice and goes back unchanged unless one is picked.
            currentIndex: dialog.kind === DesktopAccountDataScreenState.SeriesKind ? 1
                        : dialog.kind === DesktopAccountDataScreenState.MoviesKind ? 0 : -1
            onActivated: index => dialog.kind = index === 1 ? DesktopAccountDataScreenState.SeriesKind
                                                            : DesktopAccountDataScreenState.MoviesKind
            font.family: Theme.fontFamily
        }

        Row {
            spacing: Theme.spaceXs
            AccountButton {
                objectName: "listDialogConfirm"
                filled: true
                text: dialog.creating ? AccountDataTexts.t.makeList : AccountDataTexts.t.save
                onClicked: {
                    if (dialog.creating && !dialog.pageState.newListTitleGiven())
                        return
                    dialog.Navigator.done({"kind": dialog.kind})
                }
            }
            AccountButton {
                objectName: "listDialogCancel"
                text: AccountDataTexts.t.cancel
                onClicked: dialog.close()
            }
        }
    }
}
