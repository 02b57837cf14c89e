import QtQuick
import Tessaro

// Where the account dashboard goes once it stands: the loaded account's name in the middle.
Item {
    id: placeholder
    objectName: "accountDashboardPlaceholder"

    property var account: null

    Text {
        objectName: "accountDashboardName"
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: placeholder.account ? (placeholder.account.displayName || placeholder.account.username) : ""
        textFormat: Text.PlainText
        color: Theme.white
        font.family: Theme.fontFamily
        font.pixelSize: 20
        font.weight: Font.Bold
    }
}
