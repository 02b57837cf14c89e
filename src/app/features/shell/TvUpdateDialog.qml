import QtQuick
import QtQuick.Layouts
import Tessaro

// The offer of a newer version: download and open its installer, or, unless it is mandatory, later.
// A mandatory offer stays until the application ends.
ShellDialog {
    id: dialog
    objectName: "updateDialog"

    required property UpdateDialogState updateState

    barrierDismissible: !updateState.mandatory
    backDismissible: !updateState.mandatory

    TvDialogCard {
        Text {
            Layout.fillWidth: true
            text: dialog.updateState.title
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLead
            font.bold: true
        }
        Text {
            objectName: "updateBody"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceS
            text: dialog.updateState.body
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.white78
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontCaption
        }

        Rectangle {
            objectName: "updateProgress"
            visible: dialog.updateState.downloading
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceM
            implicitHeight: 6
            radius: Theme.radiusBar
            color: Theme.outline

            // Fills from the start side (mirrored: the right).
            Rectangle {
                anchors.left: parent.left
                width: parent.width * dialog.updateState.progress
                height: parent.height
                radius: Theme.radiusBar
                color: Theme.gold
            }
        }
        Text {
            visible: dialog.updateState.downloading
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceXs
            text: dialog.updateState.percentText
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            color: Theme.white65
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontMicro
        }
        Text {
            objectName: "updateError"
            visible: dialog.updateState.error !== ""
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceXs
            text: dialog.updateState.error
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.errorText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontCaption
        }

        TvDialogButton {
            objectName: "updateDownload"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceL
            label: ShellTexts.getUpdate
            autofocus: true
            onPressed: dialog.updateState.download()
        }
        TvDialogButton {
            objectName: "updateLater"
            visible: !dialog.updateState.mandatory
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceXs
            label: ShellTexts.later
            onPressed: dialog.close()
        }
    }
}
