import QtQuick
import Tessaro

// One chart row: the poster on the right, the title, the votes and rating, the chips, and the rank
// ribbon over the top-left corner. Lit while the pointer is over a card of the same rank, or focused.
TvFocusable {
    id: card

    property int rank
    property string title
    property string posterUrl
    property string rating
    property string votesText
    property var chips: []
    property bool highlighted: false
    signal chosen()
    signal pointerOver(bool entered)

    selectHandler: function() { card.chosen() }
    ensureVisible: true
    onHoverChanged: entered => card.pointerOver(entered)

    readonly property bool lit: highlighted || activeFocus
    scale: lit ? 1.01 : 1.0
    Behavior on scale { NumberAnimation { duration: Theme.durationFade } }

    Rectangle {
        // The soft glow around a lit card.
        anchors.fill: face
        anchors.margins: -Theme.space2xs
        radius: face.radius + 6
        color: Theme.gold
        opacity: card.lit ? 0.12 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.durationFade } }
    }

    Rectangle {
        id: face
        objectName: "chartCardFace"
        anchors.fill: parent
        radius: 28
        color: Theme.cardFill
        border.width: 2
        border.color: card.lit ? Theme.gold : Theme.rowControlBorder
        Behavior on border.color { ColorAnimation { duration: Theme.durationFade } }

        Row {
            anchors.fill: parent
            anchors.margins: Theme.spaceL
            spacing: Theme.spaceL

            Rectangle {
                id: posterBox
                width: 102
                height: parent.height
                radius: Theme.radiusMedium
                color: Theme.black
                clip: true
                NetworkImage {
                    anchors.fill: parent
                    url: card.posterUrl
                    errorView: Component { Rectangle { color: Theme.black } }
                }
            }

            Column {
                id: info
                width: parent.width - posterBox.width - parent.spacing
                height: parent.height
                readonly property real gap: Math.max(0, (height - titleText.height - voteRow.height - chipRow.height) / 2)
                spacing: gap

                Text {
                    id: titleText
                    objectName: "chartTitle"
                    width: parent.width
                    text: card.title
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignRight
                    LayoutMirroring.enabled: false
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontLead
                    font.weight: Font.Bold
                }
                Item {
                    width: parent.width
                    height: voteRow.height
                    Row {
                        id: voteRow
                        LayoutMirroring.enabled: false
                        anchors.right: parent.right
                        spacing: Theme.space2xs
                        Text {
                            visible: card.votesText !== ""
                            text: card.votesText
                            textFormat: Text.PlainText
                            color: Theme.white65
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSmall
                        }
                        Text {
                            text: card.rating
                            textFormat: Text.PlainText
                            color: Theme.gold
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBodyLarge
                            font.weight: Font.Bold
                        }
                    }
                }
                Item {
                    width: parent.width
                    height: chipRow.height
                    Flow {
                        id: chipRow
                        LayoutMirroring.enabled: false
                        // Packed to the right: as wide as its chips, at most the column.
                        width: Math.min(parent.width, chipsWidth)
                        anchors.right: parent.right
                        spacing: Theme.space2xs
                        readonly property real chipsWidth: {
                            let total = 0
                            for (let i = 0; i < chipRepeater.count; ++i)
                                total += (chipRepeater.itemAt(i) ? chipRepeater.itemAt(i).width : 0) + spacing
                            return total
                        }
                        Repeater {
                            id: chipRepeater
                            model: card.chips
                            delegate: Rectangle {
                                required property string modelData
                                width: chipText.implicitWidth + 16
                                height: 24
                                radius: 12
                                color: Theme.rowControlFill
                                border.color: Theme.rowControlBorder
                                Text {
                                    id: chipText
                                    anchors.centerIn: parent
                                    text: parent.modelData
                                    textFormat: Text.PlainText
                                    maximumLineCount: 1
                                    color: Theme.white78
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontCaption
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    RankRibbon {
        x: 0
        y: 0
        rank: String(card.rank)
    }
}
