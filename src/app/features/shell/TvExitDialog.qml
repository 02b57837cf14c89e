import QtQuick
import QtQuick.Layouts
import Tessaro

// The exit confirmation: "بله" ends the application, "خیر" closes the dialog. The barrier does not
// dismiss it; a back request does.
ShellDialog {
    id: dialog
    objectName: "exitDialog"
    barrierDismissible: false

    TvDialogCard {
        Text {
            Layout.fillWidth: true
            text: "برای خروج از اپلیکیشن Tessaro اطمینان دارید؟"
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.weight: Font.Medium
        }

        // Right to left: "بله" at the right.
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 18
            spacing: 12

            TvDialogButton {
                objectName: "exitYes"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: "بله"
                autofocus: true
                onPressed: Qt.quit()
            }
            TvDialogButton {
                objectName: "exitNo"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: "خیر"
                onPressed: dialog.close()
            }
        }
    }
}
