import QtQuick
import Tessaro

// An action button of the wide title page: icon and label; on the accent colour when primary, on blue
// when accentBlue, else dark and lighter under the pointer, which also scales it up a little.
Rectangle {
    id: action

    property string label
    property string icon
    property bool primary: false
    property bool accentBlue: false
    readonly property bool hovered: hover.hovered
    signal clicked()

    implicitWidth: row.implicitWidth + 36
    implicitHeight: 44
    radius: Theme.radiusMedium
    color: primary ? Theme.gold : accentBlue ? Theme.detailBlue : hovered ? Theme.rowControlHover : Theme.rowControlFill
    border.width: activeFocus ? 2 : 0
    border.color: Theme.white
    scale: hovered ? 1.055 : 1
    activeFocusOnTab: true

    Behavior on scale {
        NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.spaceXs

        SvgIcon {
            anchors.verticalCenter: parent.verticalCenter
            asset: action.icon
            size: 20
            color: action.primary ? Theme.onGoldRail : Theme.white
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: action.label
            textFormat: Text.PlainText
            color: action.primary ? Theme.onGoldRail : Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBodyLarge
            font.weight: Theme.weightMedium
        }
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: action.clicked()
    }
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            action.clicked()
            event.accepted = true
        }
    }
}
