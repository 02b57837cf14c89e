import QtQuick
import Tessaro

// The failed view's button: takes the focus once it is on screen and runs `pressed` on activation.
TvFocusable {
    id: button
    objectName: "homeRetryButton"

    signal pressed()

    implicitHeight: 48
    autofocus: true
    ensureVisible: false
    alignment: 0.5
    trackContent: false
    selectHandler: () => button.pressed()

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: button.active ? "#1AF5AD11" : "#FF0F1014"
        border.width: button.active ? 2 : 1
        border.color: button.active ? "#FFF5AD11" : "#1FFFFFFF"

        Text {
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            text: "تلاش مجدد"
            color: "white"
            font.family: "IRANSansX"
            font.pixelSize: 14
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
