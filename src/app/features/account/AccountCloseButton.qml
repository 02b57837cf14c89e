import QtQuick
import QtQuick.Controls
import Tessaro

// The cross that closes the account tab, with its tooltip.
AccountButton {
    id: close

    implicitWidth: 44
    implicitHeight: 44
    padding: 0
    text: ""
    Accessible.name: AccountTexts.close
    ToolTip.visible: hovered || activeFocus
    ToolTip.text: AccountTexts.close
    ToolTip.delay: 400

    SvgIcon {
        anchors.centerIn: parent
        asset: "features/account/icons/ic_close.svg"
        size: 20
        color: Theme.white
    }
}
