import QtQuick
import Tessaro

// The card of the account data dialogs: a bold title over a column of content, on the dialog fill.
// The scope takes the dialog's focus, so the item of its content that sets `focus: true` holds it.
FocusScope {
    id: scope
    focus: true

    property alias title: card.title
    default property alias content: card.content

    implicitHeight: card.implicitHeight
    height: implicitHeight

    DialogCard {
        id: card
        width: scope.width
        titleName: "dialogTitle"
        titleSize: Theme.fontTitleSmall
        border.color: Theme.historyDialogBorder
    }
}
