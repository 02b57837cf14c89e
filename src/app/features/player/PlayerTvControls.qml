import QtQuick
import Tessaro

// The controls for narrow windows, remote and keyboard: back, title and lock at the top, play/pause
// in the centre, the time and the choice pills at the bottom. The back button takes the focus each
// time the form shows.
Item {
    id: tv

    required property var playerState
    readonly property bool panelOpen: playerState.panel !== TvPlayerScreenState.NoPanel
    // The pill whose list is open; it takes the focus back when the list closes.
    property Item opener: null

    // Up and Down stay among these buttons.
    TvFocusTraversal.route: true

    function focusBack() {
        backButton.forceActiveFocus(Qt.OtherFocusReason)
    }
    function openFrom(pill, panel) {
        tv.opener = pill
        tv.playerState.openPanel(panel)
    }

    onVisibleChanged: if (visible) focusBack()
    Component.onCompleted: if (visible) focusBack()
    onPanelOpenChanged: {
        if (!visible)
            return
        if (panelOpen)
            Qt.callLater(tvPanel.focusSelected)
        else if (opener && opener.visible)
            opener.forceActiveFocus(Qt.OtherFocusReason)
        else
            focusBack()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.black
        opacity: 0.45
    }

    Row {
        id: topRow
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.space4xl
        spacing: Theme.spaceL
        height: 44

        PlayerCtrlButton {
            id: backButton
            objectName: "playerTvBack"
            playerState: tv.playerState
            icon: "assets/icons/ic_header_back.svg"
            // Right to left: the arrow points to the right edge, where the way back is.
            transform: Scale { origin.x: 22; xScale: -1 }
            onPressed: tv.playerState.exit()
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: topRow.width - 2 * 44 - 2 * topRow.spacing
            spacing: Theme.space4xs

            Text {
                objectName: "playerTvTitle"
                width: parent.width
                text: tv.playerState.title
                textFormat: Text.PlainText
                // The start of the line, the right edge under mirroring, whatever the title's script.
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitleSmall
                font.weight: Theme.weightDemiBold
            }
            Text {
                objectName: "playerTvSource"
                width: parent.width
                visible: tv.playerState.sourceLabel.length > 0
                text: tv.playerState.sourceLabel
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                color: Theme.white65
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontCaption
            }
        }

        PlayerCtrlButton {
            objectName: "playerTvLock"
            playerState: tv.playerState
            icon: "features/player/icons/ic_lock.svg"
            onPressed: tv.playerState.lock()
        }
    }

    PlayerCtrlButton {
        objectName: "playerTvPlay"
        anchors.centerIn: parent
        width: 76
        height: 76
        iconSize: 36
        playerState: tv.playerState
        icon: tv.playerState.playing ? "assets/icons/ic_player_pause.svg" : "assets/icons/ic_player_play.svg"
        onPressed: tv.playerState.togglePlay()
    }

    PlayerTvPanel {
        id: tvPanel
        objectName: "playerTvPanel"
        anchors.left: parent.left
        anchors.leftMargin: Theme.space4xl
        anchors.bottom: bottomColumn.top
        anchors.bottomMargin: Theme.spaceM
        visible: tv.panelOpen
        maxHeight: bottomColumn.y - topRow.y - topRow.height - 36
        playerState: tv.playerState
    }

    Column {
        id: bottomColumn
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.space4xl
        spacing: Theme.spaceXs

        PlayerSlider {
            objectName: "playerTvSlider"
            width: parent.width
            playerState: tv.playerState
            // Times run left to right whatever the text direction.
            LayoutMirroring.enabled: false
        }

        Text {
            objectName: "playerTvTime"
            anchors.left: parent.left
            text: tv.playerState.positionText + " / " + tv.playerState.durationText
            textFormat: Text.PlainText
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
        }

        Row {
            anchors.left: parent.left
            spacing: Theme.spaceS

            PlayerPanelButton {
                id: qualityPill
                objectName: "playerTvQuality"
                visible: tv.playerState.qualityPill
                playerState: tv.playerState
                label: PlayerTexts.quality
                onPressed: tv.openFrom(qualityPill, TvPlayerScreenState.QualityPanel)
            }
            PlayerPanelButton {
                id: subtitlePill
                objectName: "playerTvSubtitle"
                visible: tv.playerState.subtitlePill
                playerState: tv.playerState
                label: PlayerTexts.subtitle
                onPressed: tv.openFrom(subtitlePill, TvPlayerScreenState.SubtitlePanel)
            }
            PlayerPanelButton {
                id: speedPill
                objectName: "playerTvSpeed"
                playerState: tv.playerState
                label: tv.playerState.speedPill
                onPressed: tv.openFrom(speedPill, TvPlayerScreenState.SpeedPanel)
            }
        }
    }
}
