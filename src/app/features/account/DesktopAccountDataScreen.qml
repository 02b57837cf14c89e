import QtQuick
import QtQuick.Controls
import Tessaro

// One part of the user's account by route ("/account/transactions", "/account/requests",
// "/account/comments", "/account/support", "/account/edit", "/account/lists", "/account/playset"):
// embedded in the dashboard, or a page of its own. DesktopAccountDataScreenState decides; this lays out.
FocusScope {
    id: screen
    objectName: "desktopAccountDataScreen"

    property AppServices services: AppServices
    property string route
    property string title
    property bool embedded: false
    readonly property alias pageState: pageState
    readonly property int form: pageState.form

    implicitWidth: 960
    implicitHeight: content.item ? content.item.implicitHeight : 0
    TvFocusTraversal.route: !embedded

    DesktopAccountDataScreenState {
        id: pageState
        objectName: "accountDataState"
        services: screen.services
        route: screen.route
        title: screen.title
        embedded: screen.embedded
    }

    Component.onCompleted: pageState.start()

    Rectangle {
        anchors.fill: parent
        visible: !screen.embedded
        color: Theme.background
    }

    // The embedded support route is the support panel and nothing of this page.
    Loader {
        id: content
        objectName: "accountDataContent"
        anchors.fill: parent
        focus: true
        sourceComponent: screen.form === DesktopAccountDataScreenState.SupportForm ? supportForm
                       : screen.form === DesktopAccountDataScreenState.PlaysetForm ? playsetForm
                       : screen.form === DesktopAccountDataScreenState.ListsForm ? listsForm : genericForm
    }

    Component {
        id: supportForm
        DesktopSupportPanel {
            services: screen.services
        }
    }
    Component {
        id: playsetForm
        AccountPlaysetView {
            pageState: screen.pageState
        }
    }
    Component {
        id: listsForm
        AccountPageScroll {
            margins: !screen.embedded
            maximumWidth: 100000
            AccountListsView {
                pageState: screen.pageState
            }
        }
    }
    Component {
        id: genericForm
        AccountPageScroll {
            margins: !screen.embedded
            maximumWidth: 960
            AccountGenericView {
                pageState: screen.pageState
            }
        }
    }
}
