import QtQuick
import Tessaro

// The failed view's button: takes the focus once it is on screen and runs `pressed` on activation.
TvFocusable {
    id: button
    objectName: "homeRetryButton"

    signal pressed()

    // Sized by its label: in a column without a width the wrapper would take its face's extent, 0.
    implicitWidth: label.implicitWidth + 48
    implicitHeight: 48
    autofocus: true
    ensureVisible: false
    alignment: 0.5
    trackContent: false
    selectHandler: () => button.pressed()

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusMedium
        color: button.active ? Theme.goldWash : Theme.cardFill
        border.width: button.active ? 2 : 1
        border.color: button.active ? Theme.gold : Theme.outline

        Text {
            id: label
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            text: "تلاش مجدد"
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
