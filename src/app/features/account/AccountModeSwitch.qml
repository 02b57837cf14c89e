import QtQuick
import Tessaro

// The two-part switch of the form, laid out left to right whatever the mirroring: register on the left,
// login on the right; the part of the current mode is filled with the accent.
Item {
    id: modeSwitch

    property bool registerMode: false
    signal chosen(bool registerMode)

    implicitHeight: 48
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Row {
        anchors.fill: parent
        spacing: Theme.spaceXs
        // Right to left from the right edge, so Tab reaches login first, in reading order.
        layoutDirection: Qt.RightToLeft

        AccountButton {
            objectName: "loginModeButton"
            width: (modeSwitch.width - 8) / 2
            height: modeSwitch.height
            filled: !modeSwitch.registerMode
            text: AccountTexts.login
            onClicked: modeSwitch.chosen(false)
        }
        AccountButton {
            objectName: "registerModeButton"
            width: (modeSwitch.width - 8) / 2
            height: modeSwitch.height
            filled: modeSwitch.registerMode
            text: AccountTexts.registerText
            onClicked: modeSwitch.chosen(true)
        }
    }
}
