import QtQuick
import Tessaro

// One pill of the hero's info: rating, votes or genres.
Rectangle {
    id: pill

    property string label
    property real scaleFactor: 1

    implicitWidth: labelText.implicitWidth + 2 * Math.min(Math.max(20 * scaleFactor, 11), 20)
    implicitHeight: labelText.implicitHeight + 2 * Math.min(Math.max(11 * scaleFactor, 6), 11)
    radius: Theme.radiusLarge
    color: Theme.heroPillFill
    border.width: 1
    border.color: Theme.heroPillBorder

    Text {
        id: labelText
        anchors.centerIn: parent
        text: pill.label
        textFormat: Text.PlainText
        color: Theme.white
        font.family: Theme.fontFamily
        // theme: literal. The smallest hero keeps its pills readable at 11.5 px, between the scale's steps.
        font.pixelSize: Math.round(Math.min(Math.max(Theme.fontSubtitle * pill.scaleFactor, 11.5), Theme.fontSubtitle))
        font.weight: Theme.weightDemiBold
    }
}
