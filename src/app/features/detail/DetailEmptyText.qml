import QtQuick
import Tessaro

// A tab's one line when it has nothing to show: right-aligned, muted.
Text {
    objectName: "detailEmptyText"
    width: parent ? parent.width : implicitWidth
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignLeft
    color: Theme.textSecondary
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBodyLarge
    topPadding: Theme.space4xl
    bottomPadding: Theme.space4xl
}
