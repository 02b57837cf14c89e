import QtQuick
import QtQuick.Layouts
import Tessaro

// The box of every shell dialog: 360 px wide, 20 px inside, holding one column of content.
Rectangle {
    id: card
    objectName: "tvDialogCard"

    default property alias content: column.data

    width: 360
    height: column.implicitHeight + 40
    radius: Theme.radiusMedium
    color: Theme.surface

    ColumnLayout {
        id: column
        x: 20
        y: 20
        width: card.width - 40
        spacing: 0
    }
}
