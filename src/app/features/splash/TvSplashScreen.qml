import QtQuick
import QtQuick.Controls
import Tessaro

// The first page of the root navigator.
Page {
    objectName: "homeRoute"
    background: Rectangle { color: AppFrame.background }

    Label {
        anchors.centerIn: parent
        text: AppFrame.title
        color: AppFrame.primary
        font.pixelSize: 40
        font.bold: true
    }
}
