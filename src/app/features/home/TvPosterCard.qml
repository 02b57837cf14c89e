import QtQuick
import Tessaro

// The focusable card of one title: its poster or backdrop with badges and rating, and, as its uses ask,
// the title and a year-and-genre line below. Exactly `cardWidth` wide.
TvFocusable {
    id: card

    // The MediaItem shown.
    property var item
    property real cardWidth: 130
    // Height of the image box; the texts are added below it.
    property real imageHeight: 195
    // The wide-screen look: sizes follow `scaleFactor`, no meta line.
    property bool scaled: false
    property real scaleFactor: 1
    // In the wide-screen look, whether the title shows.
    property bool showTitle: true
    property real titleSize: Theme.fontPosterTitle
    // No meta line, the bottom scrim always.
    property bool compact: false
    // The gold border even without focus or hover.
    property bool selected: false
    property bool useBackdrop: false
    // function(), called on arrow-left at the start of the list; null for none.
    property var leftEdgeHandler: null

    readonly property real radius: scaled ? Math.min(Math.max(scaleFactor, 0.8), 1.2) * Theme.radiusLarge
                                          : Theme.radiusMedium
    readonly property bool titleShown: !scaled || showTitle
    readonly property bool metaShown: !compact && !scaled
    // The direction of the list that holds the card: badges line up on its reading end.
    property bool rightToLeft: true

    width: cardWidth
    // Set, so the wrapper does not follow its children's extent.
    implicitWidth: cardWidth
    implicitHeight: imageHeight + below.height
    ensureVisible: true
    alignment: 0.5
    trackContent: true
    keyHandler: (event, node) => cardState.leftEdgeKey(event.key, event.modifiers, event.phase, node)

    TvPosterCardState {
        id: cardState
        item: card.item
        useBackdrop: card.useBackdrop
        compact: card.compact
        leftEdgeHandler: card.leftEdgeHandler
    }

    // A card is made for every title a row shows, so it holds few items: the rows of the home tab make
    // dozens in their first frame. Whatever most cards lack (scrim, badges, rating, the lines below)
    // is made only for those that show it.
    Item {
        id: imageBox
        objectName: "posterImageBox"
        width: card.cardWidth
        height: card.imageHeight
        // Placed by the physical edges the card's look names.
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        Rectangle {
            anchors.fill: parent
            radius: card.radius
            color: Theme.cardFill
        }

        ShimmerShape {
            anchors.fill: parent
            visible: picture.status === RoundedNetworkPicture.Loading || pictureFade.running
            radius: card.radius
            sweeping: true
        }

        RoundedNetworkPicture {
            id: picture
            objectName: "posterPicture"
            anchors.fill: parent
            url: cardState.imageUrl
            radius: card.radius
            opacity: 0
            onStatusChanged: {
                if (status === RoundedNetworkPicture.Ready) {
                    pictureFade.restart()
                } else {
                    pictureFade.stop()
                    opacity = 0
                }
            }
            NumberAnimation {
                id: pictureFade
                target: picture
                property: "opacity"
                from: 0
                to: 1
                duration: Theme.durationPictureFade
                easing.type: Easing.OutCubic
            }
        }

        Loader {
            anchors.fill: parent
            active: cardState.showScrim
            sourceComponent: Rectangle {
                objectName: "posterScrim"
                radius: card.radius
                gradient: Gradient {
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 0.72; color: Theme.posterScrimMid }
                    GradientStop { position: 1; color: Theme.posterScrimEnd }
                }
            }
        }

        Loader {
            anchors.top: parent.top
            anchors.topMargin: Theme.spaceS
            anchors.right: parent.right
            anchors.rightMargin: Theme.spaceS
            active: cardState.partBadge !== "" || cardState.seasonBadge !== ""
            sourceComponent: Column {
                PosterBadge {
                    visible: cardState.partBadge !== ""
                    anchors.left: card.rightToLeft ? parent.left : undefined
                    anchors.right: card.rightToLeft ? undefined : parent.right
                    label: cardState.partBadge
                    color: Theme.gold
                    foreground: Theme.onGoldBadge
                }
                Item {
                    visible: cardState.seasonBadge !== ""
                    width: 1
                    height: 6
                }
                PosterBadge {
                    visible: cardState.seasonBadge !== ""
                    anchors.left: card.rightToLeft ? parent.left : undefined
                    anchors.right: card.rightToLeft ? undefined : parent.right
                    label: cardState.seasonBadge
                    color: Theme.cardFill
                    foreground: Theme.white
                }
            }
        }

        Loader {
            anchors.left: parent.left
            anchors.leftMargin: card.scaled ? Theme.spaceL * card.scaleFactor : Theme.spaceS
            anchors.bottom: parent.bottom
            anchors.bottomMargin: card.scaled ? Theme.spaceXs * card.scaleFactor : 0
            sourceComponent: cardState.rating === "" ? null : card.scaled ? scaledRating : plainRating
        }

        Rectangle {
            objectName: "posterBorder"
            anchors.fill: parent
            visible: card.active || card.selected
            radius: card.radius
            color: "transparent"
            border.width: 1.5
            border.color: Theme.gold
        }
    }

    // The title, then the meta line when it shows (it never shows without the title).
    Loader {
        id: below
        y: card.imageHeight
        sourceComponent: card.metaShown ? titleAndMeta : card.titleShown ? titleOnly : null
    }

    Component {
        id: plainRating
        Text {
            objectName: "posterRating"
            text: cardState.rating
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLead
            font.weight: Font.Bold
            lineHeightMode: Text.FixedHeight
            lineHeight: 16 * 1.2
            style: Text.Raised
            styleColor: Theme.textShadow
        }
    }

    Component {
        id: scaledRating
        Item {
            objectName: "posterScaledRating"
            width: ratingValue.width + ratingScale.width
            height: ratingValue.height

            Text {
                id: ratingValue
                text: cardState.rating
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontHeadlineLarge * card.scaleFactor
                font.weight: Font.ExtraBold
                lineHeightMode: Text.FixedHeight
                lineHeight: font.pixelSize * 1.2
                style: Text.Raised
                styleColor: Theme.textShadow
            }
            Text {
                id: ratingScale
                x: ratingValue.width
                anchors.baseline: ratingValue.baseline
                text: "/10"
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSubtitle * card.scaleFactor
                font.weight: Font.DemiBold
                style: Text.Raised
                styleColor: Theme.textShadow
            }
        }
    }

    // The gaps above each line are the texts' own top paddings: no spacer items.
    component PosterTitle: Text {
        objectName: "posterTitle"
        width: card.cardWidth
        topPadding: card.scaled ? Theme.spaceL * card.scaleFactor : Theme.spaceXs
        text: cardState.title
        textFormat: Text.PlainText
        color: Theme.white
        font.family: Theme.fontFamily
        font.pixelSize: card.scaled ? card.titleSize : Theme.fontPosterTitle
        font.weight: card.scaled ? Font.Bold : Font.DemiBold
        lineHeightMode: Text.FixedHeight
        lineHeight: font.pixelSize * 1.1
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 1
        elide: Text.ElideRight
    }

    Component {
        id: titleOnly
        PosterTitle {}
    }

    Component {
        id: titleAndMeta
        Column {
            PosterTitle {}
            Text {
                objectName: "posterMeta"
                width: card.cardWidth
                height: topPadding + Theme.fontCaption * 1.1
                topPadding: Theme.space3xs
                text: cardState.metaLine
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontCaption
                lineHeightMode: Text.FixedHeight
                lineHeight: 12 * 1.1
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
    }
}
