import QtQuick
import Tessaro

// The account tab (the shell's "account", and "qr" started in QR mode): a spinner, the dashboard, the
// retry button, the QR login or the form, as TvAccountScreenState chooses. The shell opens it with its
// two flags and sets their changes on the state; the state reports logins to the shell itself.
FocusScope {
    id: screen
    objectName: "tvAccountScreen"

    property bool loggedIn: false
    property bool checkingSession: false
    property bool startInQr: false
    readonly property alias accountState: accountState
    readonly property int shownView: accountState.shownView

    TvFocusTraversal.route: true

    TvAccountScreenState {
        id: accountState
        objectName: "accountState"
        services: AppServices
        view: screen
        loggedIn: screen.loggedIn
        checkingSession: screen.checkingSession
        startInQr: screen.startInQr
    }

    Component.onCompleted: {
        accountState.start()
        Qt.callLater(focusShown)
    }
    onShownViewChanged: Qt.callLater(focusShown)

    function focusShown() {
        if (shownView === TvAccountScreenState.Form)
            form.focusFirst()
        else if (shownView === TvAccountScreenState.Qr)
            qrView.focusFirst()
        else if (shownView === TvAccountScreenState.Dashboard && dashboardLoader.item)
            dashboardLoader.item.focusFirst()
        else if (shownView === TvAccountScreenState.Retry)
            retry.forceActiveFocus()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.black
    }

    LoadingSpinner {
        objectName: "accountSpinner"
        anchors.centerIn: parent
        width: 36
        height: 36
        visible: screen.shownView === TvAccountScreenState.Spinner
        color: Theme.gold
    }

    // Made while the tab holds an account and gone with it.
    Loader {
        id: dashboardLoader
        anchors.fill: parent
        active: screen.shownView === TvAccountScreenState.Dashboard
        sourceComponent: AccountDashboard {
            accountState: screen.accountState
        }
    }

    AccountButton {
        id: retry
        objectName: "accountRetry"
        anchors.centerIn: parent
        visible: screen.shownView === TvAccountScreenState.Retry
        text: AccountTexts.accountRetry
        onClicked: accountState.retryAccount()
    }

    AccountQrView {
        id: qrView
        anchors.fill: parent
        visible: screen.shownView === TvAccountScreenState.Qr
        accountState: accountState
    }

    AccountLoginForm {
        id: form
        anchors.fill: parent
        visible: screen.shownView === TvAccountScreenState.Form
        focus: true
        accountState: accountState
    }
}
