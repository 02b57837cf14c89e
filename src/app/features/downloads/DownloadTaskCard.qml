import QtQuick
import QtQuick.Controls
import Tessaro

// One task's card: title, quality and status word; the bar; the figures line; the error; the actions.
// Texts of the task are plain text.
Rectangle {
    id: card

    required property string taskId
    required property string title
    required property string quality
    required property string statusWord
    required property bool indeterminate
    required property real progress
    required property bool failed
    required property string figures
    required property string error
    required property string mainLabel
    required property bool canRestart
    property var pageState: null

    height: column.implicitHeight + 32
    radius: Theme.radiusLarge
    color: Theme.cardFill
    border.width: 1
    border.color: Theme.divider

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: Theme.spaceS

        Row {
            width: parent.width
            spacing: Theme.spaceS
            SvgIcon {
                anchors.verticalCenter: parent.verticalCenter
                asset: "assets/icons/ic_bottom_download.svg"
                size: 20
                color: Theme.gold
            }
            Text {
                objectName: "downloadCardTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - quality.width - status.width - 70)
                text: card.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBodyLarge
                font.weight: Font.Bold
            }
            Text {
                id: quality
                anchors.verticalCenter: parent.verticalCenter
                text: card.quality
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
            Text {
                id: status
                objectName: "downloadCardStatus"
                anchors.verticalCenter: parent.verticalCenter
                text: card.statusWord
                textFormat: Text.PlainText
                color: Theme.gold
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                font.weight: Font.Bold
            }
        }

        ProgressBar {
            id: bar
            objectName: "downloadCardBar"
            width: parent.width
            height: 4
            from: 0
            to: 1
            value: card.progress
            indeterminate: card.indeterminate
            background: Rectangle { radius: 2; color: Theme.progressTrack }
            contentItem: Item {
                Rectangle {
                    objectName: "downloadCardFill"
                    visible: !bar.indeterminate
                    // Filled from the start of the line: the right in a right-to-left window.
                    anchors.left: parent.left
                    width: bar.position * parent.width
                    height: parent.height
                    radius: 2
                    color: card.failed ? Theme.error : Theme.gold
                }
                Rectangle {
                    id: runner
                    visible: bar.indeterminate
                    width: parent.width * 0.3
                    height: parent.height
                    radius: 2
                    color: Theme.gold
                    NumberAnimation on x {
                        running: bar.indeterminate && bar.visible
                        from: -runner.width
                        to: bar.width
                        duration: 1200
                        loops: Animation.Infinite
                    }
                }
                clip: true
            }
        }

        Text {
            objectName: "downloadCardFigures"
            visible: card.figures.length > 0
            width: parent.width
            // Figures read left to right.
            LayoutMirroring.enabled: false
            horizontalAlignment: Text.AlignLeft
            text: "\u200E" + card.figures
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontCaption
        }

        Text {
            objectName: "downloadCardError"
            visible: card.failed && card.error.length > 0
            width: parent.width
            text: "\u200F" + card.error
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.errorSoft
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontCaption
        }

        Row {
            spacing: Theme.spaceXs
            DownloadOutlinedButton {
                objectName: "downloadCardMain"
                label: card.mainLabel
                onPressed: card.pageState.runMainAction(card.taskId)
            }
            DownloadOutlinedButton {
                objectName: "downloadCardRestart"
                visible: card.canRestart
                label: DownloadsTexts.restart
                onPressed: card.pageState.restart(card.taskId)
            }
            DownloadOutlinedButton {
                objectName: "downloadCardShow"
                label: DownloadsTexts.showInFolder
                onPressed: card.pageState.showInFolder(card.taskId)
            }
            DownloadOutlinedButton {
                objectName: "downloadCardDelete"
                label: DownloadsTexts.remove
                destructive: true
                onPressed: card.pageState.askRemove(card.taskId)
            }
        }
    }
}
