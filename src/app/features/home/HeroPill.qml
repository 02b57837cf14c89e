import QtQuick
import Tessaro

// One pill of the hero's info: rating, votes or genres.
Rectangle {
    id: pill

    property string label
    property real scaleFactor: 1

    implicitWidth: labelText.implicitWidth + 2 * Math.min(Math.max(20 * scaleFactor, 11), 20)
    implicitHeight: labelText.implicitHeight + 2 * Math.min(Math.max(11 * scaleFactor, 6), 11)
    radius: 14
    color: "#B8090D12"
    border.width: 1
    border.color: "#FF2A333C"

    Text {
        id: labelText
        anchors.centerIn: parent
        text: pill.label
        textFormat: Text.PlainText
        color: "white"
        font.family: "IRANSansX"
        font.pixelSize: Math.min(Math.max(17 * pill.scaleFactor, 11.5), 17)
        font.weight: Font.DemiBold
    }
}
