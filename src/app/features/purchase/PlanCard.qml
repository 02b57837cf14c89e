import QtQuick
import Tessaro

// One plan on sale: title and badge, the price (and the struck-through price before discount), the
// duration and the first features. Selecting it starts the purchase of that plan.
TvFocusable {
    id: card

    // A PlanCardFace map.
    required property var face
    signal chosen()

    ensureVisible: true
    alignment: 0.35
    trackContent: true
    selectHandler: function() { card.chosen() }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: card.active ? Theme.goldWash : Theme.cardFill
        border.width: card.active ? 2 : 1
        border.color: card.active ? Theme.gold : Theme.outline

        Column {
            id: content
            x: 18
            y: 18
            width: parent.width - 36
            height: parent.height - 36
            spacing: Theme.spaceS

            Item {
                width: parent.width
                height: Math.max(titleText.implicitHeight, pill.height)
                Text {
                    id: titleText
                    anchors.left: parent.left
                    anchors.right: pill.visible ? pill.left : parent.right
                    anchors.rightMargin: pill.visible ? Theme.spaceXs : 0
                    text: card.face.title
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSubtitle
                    font.weight: Font.Bold
                }
                Rectangle {
                    id: pill
                    objectName: "planBadge"
                    anchors.right: parent.right
                    anchors.verticalCenter: titleText.verticalCenter
                    visible: card.face.badge !== ""
                    width: badgeText.implicitWidth + 16
                    height: badgeText.implicitHeight + 6
                    radius: height / 2
                    color: Theme.gold
                    Text {
                        id: badgeText
                        anchors.centerIn: parent
                        text: card.face.badge
                        textFormat: Text.PlainText
                        color: Theme.onGoldBadge
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontMicro
                        font.weight: Font.Bold
                    }
                }
            }

            Flow {
                width: parent.width
                spacing: Theme.space2xs
                Text {
                    objectName: "planPrice"
                    text: card.face.price
                    textFormat: Text.PlainText
                    color: Theme.gold
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontHeadlineLarge
                    font.weight: Font.Bold
                }
                Text {
                    height: parent.children[0].height
                    verticalAlignment: Text.AlignBottom
                    text: card.face.currency
                    textFormat: Text.PlainText
                    color: Theme.white70
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                }
                Text {
                    objectName: "planStruckPrice"
                    height: parent.children[0].height
                    verticalAlignment: Text.AlignBottom
                    visible: card.face.struckPrice !== ""
                    text: card.face.struckPrice
                    textFormat: Text.PlainText
                    font.strikeout: true
                    color: Theme.white65
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                }
            }

            Text {
                text: card.face.duration
                textFormat: Text.PlainText
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
            }
        }

        Text {
            objectName: "planFeatures"
            x: 18
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.space2xl
            width: parent.width - 36
            visible: card.face.features !== ""
            text: card.face.features
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: Theme.white70
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontCaption
        }
    }
}
