import QtQuick
import Tessaro

// The subscription percentage as an arc gauge, 250 × 140, with the percent written over it as the
// service sent it. Only the drawing is clamped; its arc ends hang below the box, undrawn-over.
Item {
    id: gauge
    objectName: "subscriptionGauge"

    // Whole, as the service sends it; a real so that a value beyond 32 bits still reads as sent.
    property real percent: 0

    implicitWidth: 250
    implicitHeight: 140

    GaugePainter {
        objectName: "gaugePainter"
        width: 250
        // Taller than the box: the arc's ends and the knob's glow reach to about 183.
        height: 190
        value: Math.min(100, Math.max(0, gauge.percent)) / 100
    }

    Text {
        objectName: "gaugePercent"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        // theme: literal. Lifts the percent into the painted arc's opening.
        anchors.bottomMargin: 22
        text: String(gauge.percent) + "%"
        textFormat: Text.PlainText
        color: Theme.white
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontDisplayLarge
        font.weight: Font.Bold
    }
}
