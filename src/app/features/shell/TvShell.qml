import QtQuick
import QtQuick.Controls
import Tessaro

// The main frame of the application, reached through the named route "/tv-shell".
Page {
    objectName: "tvShell"
    background: Rectangle { color: AppFrame.background }
}
