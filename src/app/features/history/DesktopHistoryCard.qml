import QtQuick
import QtQuick.Controls
import Tessaro

// A picture card of the wide history grid: a click (or an activation key) asks what to do with the
// entry; the round button at the top left removes it.
Item {
    id: card

    property string title
    property string thumbnail
    property string episodeLabel
    property string percent
    property real fraction: 0
    signal openRequested()
    signal deleteRequested()

    // The pointer is over the card (its delete button included).
    readonly property bool hovered: cardHover.hovered

    HoverHandler {
        id: cardHover
        cursorShape: Qt.PointingHandCursor
    }

    TvFocusable {
        id: face
        objectName: "historyCardFace"
        anchors.fill: parent
        selectHandler: function() { card.openRequested() }
        // The delete button sits on the card's top edge: arrow-up reaches it first.
        keyHandler: (event, node) => {
            if (event.key !== Qt.Key_Up || event.modifiers !== Qt.NoModifier || event.phase === TvFocusableState.KeyUp)
                return TvFocusableState.Ignored
            deleteButton.forceActiveFocus()
            return TvFocusableState.Handled
        }
        ensureVisible: true
        alignment: 0.35
        trackContent: true

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusLarge
            color: Theme.cardFill
        }
        RoundedNetworkPicture {
            anchors.fill: parent
            url: card.thumbnail
            radius: Theme.radiusLarge
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusLarge
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Theme.historyScrimEnd }
            }
        }
        SvgIcon {
            anchors.centerIn: parent
            asset: "assets/icons/ic_player_play.svg"
            size: 44
            color: Theme.white70
            scale: card.hovered ? 1.15 : 1.0
            Behavior on scale {
                NumberAnimation { duration: Theme.durationHover }
            }
        }

        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: Theme.spaceL
            anchors.rightMargin: Theme.spaceL
            anchors.bottomMargin: Theme.spaceM

            Text {
                objectName: "historyCardEpisode"
                visible: card.episodeLabel !== ""
                width: parent.width
                text: card.episodeLabel
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                color: Theme.gold
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontCaption
                font.weight: Font.Bold
            }
            Text {
                objectName: "historyCardTitle"
                width: parent.width
                text: card.title
                textFormat: Text.PlainText
                // Laid out left to right, aligned right.
                LayoutMirroring.enabled: false
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBodyLarge
                font.weight: Font.Bold
            }
            Item { width: 1; height: 8 }
            Row {
                width: parent.width
                spacing: Theme.spaceXs

                HistoryProgressBar {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - (percentText.visible ? percentText.width + parent.spacing : 0)
                    height: 5
                    color: Theme.progressTrack
                    fraction: card.fraction
                }
                Text {
                    id: percentText
                    objectName: "historyCardPercent"
                    visible: card.percent !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.percent
                    textFormat: Text.PlainText
                    color: Theme.historyPercent
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontMicro
                    font.weight: Theme.weightDemiBold
                }
            }
        }

        // The keyboard's focus ring; the pointer's hover shows through the play icon.
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusLarge
            color: "transparent"
            visible: face.activeFocus
            border.width: 2
            border.color: Theme.gold
        }
    }

    // Not a traversal tile, so arrow keys along a row never stop on it: arrow-up from the card brings
    // the focus here, and unhandled arrows leave it by the route's traversal.
    Item {
        id: deleteButton
        objectName: "historyCardDelete"
        LayoutMirroring.enabled: false
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: Theme.spaceS
        anchors.topMargin: Theme.spaceS
        width: 36
        height: 36
        activeFocusOnTab: true

        readonly property bool lit: deleteButton.activeFocus || deletePointer.containsMouse

        Keys.onPressed: event => {
            const activation = [Qt.Key_Return, Qt.Key_Enter, Qt.Key_Select, Qt.Key_Space]
            if (event.modifiers === Qt.NoModifier && activation.includes(event.key)) {
                event.accepted = true
                card.deleteRequested()
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: deleteButton.lit ? Theme.deleteButtonLit : Theme.deleteButtonFill
            border.width: 1
            border.color: deleteButton.lit ? Theme.errorSoft : Theme.white24
            Behavior on color {
                ColorAnimation { duration: Theme.durationPress }
            }
            Behavior on border.color {
                ColorAnimation { duration: Theme.durationPress }
            }
        }
        SvgIcon {
            anchors.centerIn: parent
            asset: "features/history/icons/ic_delete_outline.svg"
            size: 20
            color: Theme.white
        }
        // Takes the click itself, so the card under it does not open.
        MouseArea {
            id: deletePointer
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: card.deleteRequested()
        }

        ToolTip.visible: deletePointer.containsMouse
        ToolTip.text: HistoryTexts.deleteTitle
    }
}
