import QtQuick
import Tessaro

// A label and one clickable pill per name, scrolling sideways. Each pill takes the pointer itself.
Row {
    id: row

    property string label
    property var names: []
    signal picked(int index)

    spacing: Theme.spaceS
    height: 32

    Text {
        id: caption
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        textFormat: Text.PlainText
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
    }

    SideList {
        objectName: "peoplePills"
        width: row.width - caption.implicitWidth - row.spacing
        height: 32
        spacing: Theme.spaceXs
        model: row.names
        delegate: DetailPill {
            required property int index
            required property string modelData
            text: modelData
            clickable: true
            onClicked: row.picked(index)
            KeyFaceHover {}
            KeyFaceTap {}
        }
    }
}
