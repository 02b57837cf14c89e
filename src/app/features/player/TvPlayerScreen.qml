import QtQuick
import QtQuick.Controls
import Tessaro

// The full-screen player: the loading view until the stream has opened, then the video with its
// subtitle text, or the error view; over them the controls, wide or TV form by the window's width.
// Decisions live in TvPlayerScreenState.
Page {
    id: page
    objectName: "tvPlayerScreen"
    // The PlayerStream to play.
    property var stream: null
    // The title id for resume and progress, or null for a trailer.
    property var contentId: null
    readonly property alias playerState: playerState

    readonly property bool tvFormShown: !playerState.wide && playerState.controlsVisible && !playerState.locked
                                        && playerState.opened && playerState.errorText.length === 0

    background: Rectangle { color: Theme.black }
    focus: true

    Navigator.handlesBack: true
    Navigator.onBackRequested: playerState.back()
    // Keys the focused control leaves, and every key while nothing else has the focus.
    Keys.onPressed: (event) => { event.accepted = playerState.onKey(event.key, event.modifiers, event.isAutoRepeat) }

    // The TV form's buttons go with it: the page takes the keys back.
    onTvFormShownChanged: if (!tvFormShown) keyHolder.forceActiveFocus(Qt.OtherFocusReason)
    onWidthChanged: if (playerState.wide) keyHolder.forceActiveFocus(Qt.OtherFocusReason)

    // Holds the focus while no control has it; what it leaves reaches the page's key handler.
    Item {
        id: keyHolder
        objectName: "playerKeys"
        focus: true
    }

    TvPlayerScreenState {
        id: playerState
        services: AppServices
        stream: page.stream
        contentId: page.contentId
        wide: page.width >= 900
        onExitRequested: page.Navigator.done(undefined)
    }

    // Moving the mouse over the wide form brings the controls back. The window repeats the last hover
    // position on every new frame of the video, so only a change of position counts.
    HoverHandler {
        property point last: Qt.point(-1, -1)
        onPointChanged: {
            const at = point.scenePosition
            if (!hovered || (at.x === last.x && at.y === last.y))
                return
            last = at
            if (playerState.wide)
                playerState.showControls()
        }
    }

    Component.onCompleted: playerState.start()

    // Minimised or hidden: pause, and stay paused. Losing the focus to another window changes nothing.
    Connections {
        target: page.Window.window
        function onVisibilityChanged(visibility) {
            if (visibility === Window.Minimized || visibility === Window.Hidden)
                playerState.windowHidden()
        }
    }

    Item {
        id: videoLayer
        objectName: "playerVideoLayer"
        anchors.fill: parent
        clip: true
        visible: playerState.opened && playerState.errorText.length === 0

        Loader {
            id: video
            readonly property real aspect: playerState.videoAspect > 0 ? playerState.videoAspect : videoLayer.width / Math.max(1, videoLayer.height)
            readonly property real fitWidth: Math.min(videoLayer.width, videoLayer.height * aspect)
            readonly property real fillWidth: Math.max(videoLayer.width, videoLayer.height * aspect)
            anchors.centerIn: parent
            width: playerState.fill ? fillWidth : fitWidth
            height: width / aspect
            active: playerState.videoSource !== null
            source: "PlayerVideo.qml"
        }

        Binding {
            target: video.item
            property: "source"
            value: playerState.videoSource
            when: video.status === Loader.Ready
        }

        PlayerSubtitles {
            anchors.fill: parent
            playerState: playerState
        }
    }

    BrandedLoading {
        objectName: "playerLoading"
        anchors.fill: parent
        visible: !playerState.opened && playerState.errorText.length === 0
        label: PlayerTexts.preparing
    }

    LoadingSpinner {
        objectName: "playerBuffering"
        anchors.centerIn: parent
        width: 56
        height: 56
        color: Theme.gold
        visible: playerState.opened && playerState.buffering && playerState.errorText.length === 0
        enabled: false
    }

    Column {
        objectName: "playerError"
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 640)
        spacing: Theme.spaceXl
        visible: playerState.errorText.length > 0

        Text {
            objectName: "playerErrorText"
            width: parent.width
            text: playerState.errorText
            textFormat: Text.PlainText
            color: Theme.white
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitleSmall
        }
        PlayerErrorButton {
            objectName: "playerRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            text: PlayerTexts.tryAgain
            icon.source: "qrc:/assets/icons/ic_refresh.svg"
            highlighted: true
            onClicked: playerState.retry()
        }
        PlayerErrorButton {
            objectName: "playerOpenExternally"
            anchors.horizontalCenter: parent.horizontalCenter
            text: PlayerTexts.openInBrowser
            icon.source: "qrc:/features/player/icons/ic_open_in_new.svg"
            flat: true
            onClicked: playerState.openExternally()
        }
        PlayerErrorButton {
            objectName: "playerBack"
            anchors.horizontalCenter: parent.horizontalCenter
            text: PlayerTexts.back
            flat: true
            // Closing the page saves the progress once, when the state goes.
            onClicked: page.Navigator.done(undefined)
        }
    }

    PlayerWideControls {
        objectName: "playerWideControls"
        anchors.fill: parent
        visible: playerState.wide && (playerState.controlsVisible || !playerState.opened)
        playerState: playerState
    }

    PlayerPanelSheet {
        objectName: "playerPanel"
        anchors.fill: parent
        visible: playerState.wide && playerState.panel !== TvPlayerScreenState.NoPanel
        playerState: playerState
    }

    PlayerTvControls {
        objectName: "playerTvControls"
        anchors.fill: parent
        visible: page.tvFormShown
        playerState: playerState
    }

    SvgIcon {
        objectName: "playerLockMark"
        anchors.centerIn: parent
        visible: playerState.locked
        asset: "assets/tv/ic_warning.svg"
        size: 42
        color: Theme.white
        opacity: 0.24
    }
}
