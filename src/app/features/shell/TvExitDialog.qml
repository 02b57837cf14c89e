import QtQuick
import QtQuick.Layouts
import Tessaro

// The exit confirmation: yes ends the application, no closes the dialog. The barrier does not
// dismiss it; a back request does.
ShellDialog {
    id: dialog
    objectName: "exitDialog"
    barrierDismissible: false

    TvDialogCard {
        Text {
            Layout.fillWidth: true
            text: ShellTexts.exitQuestion
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.weight: Font.Medium
        }

        // Right to left: yes at the right.
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 18
            spacing: 12

            TvDialogButton {
                objectName: "exitYes"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: ShellTexts.yes
                autofocus: true
                onPressed: Qt.quit()
            }
            TvDialogButton {
                objectName: "exitNo"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: ShellTexts.no
                onPressed: dialog.close()
            }
        }
    }
}
