import QtQuick
import Tessaro

// One button of the dashboard's tab strip: the selected one filled with the accent, the logout one in
// red. The look changes over 170 ms.
TvFocusable {
    id: button

    property string label
    property bool selected: false
    property bool logout: false
    signal pressed()

    width: caption.implicitWidth + 36
    height: 40
    selectHandler: function() { button.pressed() }

    Rectangle {
        objectName: "tabFace"
        anchors.fill: parent
        radius: height / 2
        color: button.selected ? Theme.gold : (button.active ? Theme.goldWash : "transparent")
        border.width: button.active ? 2 : 1
        border.color: button.active ? Theme.gold : (button.logout ? Theme.badgeInactiveBorder : Theme.outline)
        Behavior on color { ColorAnimation { duration: Theme.durationFocusScale } }
        Behavior on border.color { ColorAnimation { duration: Theme.durationFocusScale } }

        Text {
            id: caption
            anchors.centerIn: parent
            text: button.label
            textFormat: Text.PlainText
            color: button.selected ? Theme.black : (button.logout ? Theme.badgeInactiveText : Theme.white)
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.Bold
            Behavior on color { ColorAnimation { duration: Theme.durationFocusScale } }
        }
    }
}
