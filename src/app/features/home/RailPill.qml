import QtQuick
import Tessaro

// The see-all pill of a wide row: pointer only, never keyboard focus.
Item {
    id: pill

    property string label
    property real scaleFactor: 1
    signal tapped()

    readonly property bool hovered: hover.hovered

    implicitHeight: Math.min(Math.max(51 * scaleFactor, 32), 52)
    implicitWidth: labelText.implicitWidth + 2 * (20 * scaleFactor + 4)
    Behavior on implicitHeight { NumberAnimation { duration: 140 } }

    Rectangle {
        anchors.fill: parent
        radius: 12
        border.width: 1
        border.color: "#FF222C37"
        color: pill.hovered ? "#FF17202B" : "#FF0B1118"
        Behavior on color { ColorAnimation { duration: 140 } }

        Text {
            id: labelText
            anchors.centerIn: parent
            text: pill.label
            color: "white"
            font.family: "IRANSansX"
            font.pixelSize: Math.min(Math.max(17 * pill.scaleFactor, 12), 17)
            font.weight: Font.Bold
        }
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: pill.tapped()
    }
}
