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
    // For the parts made on demand, which reach the card through their parents, cast: a binding
    // inside a component is compiled only when it names nothing outside it, and reads a property of a
    // QML type only on a cast.
    readonly property TvPosterCardState shown: cardState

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
    // dozens in their first frame. Whatever most cards lack (scrim, badges, the lines below) is made
    // only for those that show it. The image box's parts are the card's own children, placed by x and
    // y, which mirroring leaves alone: no box item, anchors or mirroring of their own.
    Rectangle {
        width: card.cardWidth
        height: card.imageHeight
        radius: card.radius
        color: Theme.cardFill
    }

    ShimmerShape {
        width: card.cardWidth
        height: card.imageHeight
        visible: picture.status === RoundedNetworkPicture.Loading || picture.fading
        radius: card.radius
        sweeping: true
    }

    RoundedNetworkPicture {
        id: picture
        objectName: "posterPicture"
        width: card.cardWidth
        height: card.imageHeight
        url: cardState.imageUrl
        radius: card.radius
        fadeDuration: Theme.durationPictureFade
    }

    Loader {
        width: card.cardWidth
        height: card.imageHeight
        active: cardState.showScrim
        sourceComponent: Rectangle {
            objectName: "posterScrim"
            // Loader, card.
            radius: parent ? (parent.parent as TvPosterCard).radius : 0
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 0.72; color: Theme.posterScrimMid }
                GradientStop { position: 1; color: Theme.posterScrimEnd }
            }
        }
    }

    // At the top right corner, whatever the reading direction.
    Loader {
        x: card.cardWidth - width - Theme.spaceS
        y: Theme.spaceS
        active: cardState.partBadge !== "" || cardState.seasonBadge !== ""
        sourceComponent: Column {
            id: badges
            // Placed by the physical edges the card's look names.
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            // Loader, card.
            readonly property bool rightToLeft: parent ? (parent.parent as TvPosterCard).rightToLeft : true
            readonly property TvPosterCardState shown: parent ? (parent.parent as TvPosterCard).shown : null
            readonly property string part: shown ? shown.partBadge : ""
            readonly property string season: shown ? shown.seasonBadge : ""
            PosterBadge {
                visible: badges.part !== ""
                anchors.left: badges.rightToLeft ? parent.left : undefined
                anchors.right: badges.rightToLeft ? undefined : parent.right
                label: badges.part
                color: Theme.gold
                foreground: Theme.onGoldBadge
            }
            Item {
                visible: badges.season !== ""
                width: 1
                height: 6
            }
            PosterBadge {
                visible: badges.season !== ""
                anchors.left: badges.rightToLeft ? parent.left : undefined
                anchors.right: badges.rightToLeft ? undefined : parent.right
                label: badges.season
                color: Theme.cardFill
                foreground: Theme.white
            }
        }
    }

    // The rating at the bottom left corner, and in the wide-screen look its scale beside it.
    Text {
        id: ratingValue
        objectName: "posterRating"
        visible: text !== ""
        x: card.scaled ? Theme.spaceL * card.scaleFactor : Theme.spaceS
        y: card.imageHeight - height - (card.scaled ? Theme.spaceXs * card.scaleFactor : 0)
        text: cardState.rating
        color: Theme.white
        font.family: Theme.fontFamily
        // Rounded as a binding the engine runs would be; compiled code cuts the fraction.
        font.pixelSize: card.scaled ? Math.round(Theme.fontHeadlineLarge * card.scaleFactor) : Theme.fontLead
        font.weight: card.scaled ? Theme.weightExtraBold : Font.Bold
        lineHeightMode: Text.FixedHeight
        lineHeight: card.scaled ? font.pixelSize * 1.2 : 16 * 1.2
        style: Text.Raised
        styleColor: Theme.textShadow
    }
    Text {
        objectName: "posterRatingScale"
        visible: card.scaled && ratingValue.visible
        x: ratingValue.x + ratingValue.width
        y: ratingValue.y + ratingValue.baselineOffset - baselineOffset
        text: "/10"
        color: Theme.white
        font.family: Theme.fontFamily
        font.pixelSize: Math.round(Theme.fontSubtitle * card.scaleFactor)
        font.weight: Theme.weightDemiBold
        style: Text.Raised
        styleColor: Theme.textShadow
    }

    Rectangle {
        objectName: "posterBorder"
        width: card.cardWidth
        height: card.imageHeight
        visible: card.active || card.selected
        radius: card.radius
        color: "transparent"
        border.width: 1.5
        border.color: Theme.gold
    }

    // The title, then the meta line when it shows (it never shows without the title).
    Loader {
        id: below
        y: card.imageHeight
        sourceComponent: card.metaShown ? titleAndMeta : card.titleShown ? titleOnly : null
    }

    // The gaps above each line are the texts' own top paddings: no spacer items.
    component PosterTitle: Text {
        objectName: "posterTitle"
        property Item host
        readonly property bool scaled: host ? (host as TvPosterCard).scaled : false
        readonly property TvPosterCardState shown: host ? (host as TvPosterCard).shown : null
        width: host ? (host as TvPosterCard).cardWidth : 0
        topPadding: scaled ? Theme.spaceL * (host as TvPosterCard).scaleFactor : Theme.spaceXs
        text: shown ? shown.title : ""
        textFormat: Text.PlainText
        color: Theme.white
        font.family: Theme.fontFamily
        // Rounded as a binding the engine runs would be; compiled code cuts the fraction.
        font.pixelSize: scaled ? Math.round((host as TvPosterCard).titleSize) : Theme.fontPosterTitle
        font.weight: scaled ? Font.Bold : Theme.weightDemiBold
        lineHeightMode: Text.FixedHeight
        lineHeight: font.pixelSize * 1.1
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 1
        elide: Text.ElideRight
    }

    Component {
        id: titleOnly
        // Loader, card.
        PosterTitle { host: parent ? parent.parent : null }
    }

    Component {
        id: titleAndMeta
        Column {
            id: titleAndMetaBox
            // Loader, card.
            readonly property Item host: parent ? parent.parent : null
            PosterTitle { host: titleAndMetaBox.host }
            Text {
                objectName: "posterMeta"
                width: titleAndMetaBox.host ? (titleAndMetaBox.host as TvPosterCard).cardWidth : 0
                height: topPadding + Theme.fontCaption * 1.1
                topPadding: Theme.space3xs
                text: titleAndMetaBox.host ? (titleAndMetaBox.host as TvPosterCard).shown.metaLine : ""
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
