import QtQuick
import Tessaro

// The choice of how to download, at the bottom of the window. A button closes the sheet with its way;
// the way itself runs after the close, outside this sheet.
ShellDialog {
    id: sheet
    objectName: "downloadMethodSheet"

    property string subtitle

    function choose(method) {
        Navigator.done(method)
    }

    Item {
        width: sheet.width
        height: sheet.height

        // The space above the panel is the barrier.
        MouseArea {
            anchors.fill: parent
            onClicked: sheet.close()
        }

        Rectangle {
            id: panel
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 640)
            height: column.implicitHeight + 40
            radius: Theme.radiusLarge
            color: Theme.deleteDialogFill

            MouseArea { anchors.fill: parent }

            Column {
                id: column
                x: 20
                y: 12
                width: parent.width - 40
                spacing: Theme.spaceS

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 44
                    height: 4
                    radius: 2
                    color: Theme.dialogButtonBorder
                }
                Text {
                    width: parent.width
                    text: DownloadsTexts.chooseMethod
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignRight
                    LayoutMirroring.enabled: false
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontTitleSmall
                    font.weight: Font.Bold
                }
                Text {
                    objectName: "downloadMethodSubtitle"
                    width: parent.width
                    text: sheet.subtitle
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignRight
                    LayoutMirroring.enabled: false
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontCaption
                }
                Repeater {
                    model: [
                        {method: DownloadMethod.Client, name: "client", label: DownloadsTexts.byClient},
                        {method: DownloadMethod.ExternalManager, name: "externalManager", label: DownloadsTexts.byExternalManager},
                        {method: DownloadMethod.Browser, name: "browser", label: DownloadsTexts.byBrowser},
                        {method: DownloadMethod.Copy, name: "copy", label: DownloadsTexts.copyLink}
                    ]
                    DownloadOutlinedButton {
                        required property var modelData
                        required property int index
                        objectName: "downloadMethod_" + modelData.name
                        width: column.width
                        height: 46
                        label: modelData.label
                        autofocus: index === 0
                        onPressed: sheet.choose(modelData.method)
                    }
                }
            }
        }
    }
}
