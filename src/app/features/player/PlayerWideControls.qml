import QtQuick
import Tessaro

// The controls for wide windows, driven by the mouse: back and title at the top, the time row and the
// icon buttons at the bottom, over gradients that let input pass to the player.
Item {
    id: wide

    required property var playerState

    Rectangle {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 140
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.posterScrimEnd }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 200
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Theme.posterScrimEnd }
        }
    }

    // Right to left: the back icon at the right edge, the title beside it.
    Row {
        id: topRow
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.space4xl
        spacing: Theme.spaceM

        PlayerIconButton {
            objectName: "playerWideBack"
            icon: "assets/icons/ic_header_back.svg"
            tooltip: PlayerTexts.back
            transform: Scale { origin.x: 22; xScale: -1 }
            onClicked: wide.playerState.exit()
        }

        Text {
            objectName: "playerWideTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: topRow.width - 44 - topRow.spacing
            text: wide.playerState.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitleLarge
            font.weight: Theme.weightDemiBold
        }
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: Theme.space5xl
        anchors.rightMargin: Theme.space5xl
        anchors.bottomMargin: Theme.space3xl
        spacing: Theme.spaceS
        // Times and buttons run left to right whatever the text direction.
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        Row {
            width: parent.width
            spacing: Theme.spaceL

            Text {
                id: positionText
                objectName: "playerWidePosition"
                anchors.verticalCenter: parent.verticalCenter
                text: wide.playerState.positionText
                textFormat: Text.PlainText
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
            }
            PlayerSlider {
                objectName: "playerWideSlider"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - positionText.width - durationText.width - 2 * parent.spacing
                playerState: wide.playerState
                enabled: wide.playerState.seekable
            }
            Text {
                id: durationText
                objectName: "playerWideDuration"
                anchors.verticalCenter: parent.verticalCenter
                text: wide.playerState.durationText
                textFormat: Text.PlainText
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
            }
        }

        Row {
            objectName: "playerWideIcons"
            spacing: Theme.space2xl

            PlayerIconButton {
                objectName: "playerIconBackward"
                icon: "assets/icons/ic_player_back_10.svg"
                tooltip: PlayerTexts.rewind
                onClicked: wide.playerState.pressIcon(TvPlayerScreenState.BackwardIcon)
            }
            PlayerIconButton {
                objectName: "playerIconPlay"
                icon: wide.playerState.opened && wide.playerState.playing ? "assets/icons/ic_player_pause.svg" : "assets/icons/ic_player_play.svg"
                tooltip: PlayerTexts.playPause
                onClicked: wide.playerState.pressIcon(TvPlayerScreenState.PlayPauseIcon)
            }
            PlayerIconButton {
                objectName: "playerIconForward"
                icon: "assets/icons/ic_player_forward_10.svg"
                tooltip: PlayerTexts.forward
                onClicked: wide.playerState.pressIcon(TvPlayerScreenState.ForwardIcon)
            }
            PlayerIconButton {
                objectName: "playerIconSpeed"
                icon: "assets/icons/ic_player_speed.svg"
                tooltip: PlayerTexts.speed
                selected: wide.playerState.panel === TvPlayerScreenState.SpeedPanel
                badge: wide.playerState.speedBadge
                onClicked: wide.playerState.pressIcon(TvPlayerScreenState.SpeedIcon)
            }
            PlayerIconButton {
                objectName: "playerIconQuality"
                icon: "assets/icons/ic_player_quality.svg"
                tooltip: PlayerTexts.quality
                selected: wide.playerState.panel === TvPlayerScreenState.QualityPanel
                badge: wide.playerState.qualityBadge
                onClicked: wide.playerState.pressIcon(TvPlayerScreenState.QualityIcon)
            }
            PlayerIconButton {
                objectName: "playerIconSubtitle"
                icon: "assets/icons/ic_player_subtitles.svg"
                tooltip: PlayerTexts.subtitle
                selected: wide.playerState.panel === TvPlayerScreenState.SubtitlePanel
                onClicked: wide.playerState.pressIcon(TvPlayerScreenState.SubtitleIcon)
            }
            PlayerIconButton {
                objectName: "playerIconResize"
                icon: wide.playerState.fill ? "assets/icons/ic_player_resize_min.svg" : "assets/icons/ic_player_resize_max.svg"
                tooltip: PlayerTexts.pictureSize
                onClicked: wide.playerState.pressIcon(TvPlayerScreenState.ResizeIcon)
            }
            PlayerIconButton {
                objectName: "playerIconFullscreen"
                icon: "assets/icons/ic_player_fullscreen.svg"
                tooltip: PlayerTexts.fullScreen
                onClicked: wide.playerState.pressIcon(TvPlayerScreenState.FullscreenIcon)
            }
        }
    }
}
