import QtQuick
import QtQuick.Layouts
import Tessaro

// The bar across the top of the shell. Right to left: the logo, the categories and search buttons;
// at the left end the purchase button and, while the shell offers one, the back button outermost.
Rectangle {
    id: header
    objectName: "desktopHeader"

    property bool backShown
    signal back()
    signal search()
    signal categories()
    signal purchase()

    implicitHeight: 118
    color: Theme.headerFill

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.divider
    }

    // The fixed gaps are items of the row, so they keep their place in its order.
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.space2xl
        anchors.rightMargin: Theme.space2xl
        spacing: 0

        Image {
            objectName: "headerLogo"
            source: "qrc:/assets/tv/header_logo.svg"
            sourceSize.width: 178 * Screen.devicePixelRatio
            fillMode: Image.PreserveAspectFit
            Layout.preferredWidth: 178
            Layout.preferredHeight: implicitWidth > 0 ? 178 * implicitHeight / implicitWidth : 0
        }
        Item {
            Layout.preferredWidth: 18
        }
        HeaderButton {
            objectName: "headerCategories"
            label: ShellTexts.categories
            icon: "assets/icons/ic_header_categories.svg"
            onClicked: header.categories()
        }
        Item {
            Layout.preferredWidth: 10
        }
        HeaderButton {
            objectName: "headerSearch"
            icon: "assets/icons/ic_header_search.svg"
            onClicked: header.search()
        }
        Item {
            Layout.fillWidth: true
        }
        HeaderButton {
            objectName: "headerPurchase"
            label: ShellTexts.buySubscription
            icon: "assets/icons/ic_header_subscription.svg"
            onClicked: header.purchase()
        }
        Item {
            visible: header.backShown
            Layout.preferredWidth: 10
        }
        HeaderButton {
            objectName: "headerBack"
            visible: header.backShown
            icon: "assets/icons/ic_header_back.svg"
            onClicked: header.back()
        }
    }
}
