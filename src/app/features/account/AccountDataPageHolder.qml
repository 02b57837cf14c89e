import QtQuick
import Tessaro

// Stands where the account data page of a dashboard tab goes until that page is part of the program:
// its title and route.
Item {
    id: holder
    objectName: "accountDataPage"

    property string route: ""
    property string title: ""
    property bool embedded: false

    implicitHeight: 200

    Text {
        anchors.centerIn: parent
        text: holder.title + "\n" + holder.route
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        color: Theme.white65
        font.family: Theme.fontFamily
        font.pixelSize: 16
    }
}
