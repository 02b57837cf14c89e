import QtQuick
import Tessaro

// A raised pill: a gold spinner while loading, else a gold refresh icon, then the text. It takes a tap
// only when given an action.
TvFocusable {
    id: notice

    property string text
    property bool loading: false
    // function() run on a tap, or null.
    property var tapAction: null

    width: row.width + 36
    height: 44
    selectHandler: tapAction

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.rowControlFill
        border.color: notice.active ? Theme.gold : Theme.rowControlBorder
    }
    Rectangle {
        // The pill's shadow, a little below it.
        z: -1
        x: 0
        y: 3
        width: parent.width
        height: parent.height
        radius: height / 2
        color: Theme.textShadow
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.spaceS
        LoadingSpinner {
            visible: notice.loading
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            stroke: 2
        }
        SvgIcon {
            visible: !notice.loading
            anchors.verticalCenter: parent.verticalCenter
            asset: "assets/icons/ic_refresh.svg"
            size: 18
            color: Theme.gold
        }
        Text {
            objectName: "noticeText"
            anchors.verticalCenter: parent.verticalCenter
            text: notice.text
            textFormat: Text.PlainText
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
        }
    }
}
