import QtQuick
import Tessaro

// The title page's failed load: the text in red, and below it the retry button that holds the focus,
// so Enter or Space retries at once.
FocusScope {
    id: view
    objectName: "detailErrorView"

    property string message
    signal retry()

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 640)
        spacing: Theme.space3xl

        Text {
            objectName: "detailErrorText"
            width: parent.width
            text: view.message
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.errorText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLead
        }

        HomeRetryButton {
            objectName: "detailRetryButton"
            label: DetailTexts.retry
            anchors.horizontalCenter: parent.horizontalCenter
            onPressed: view.retry()
        }
    }
}
