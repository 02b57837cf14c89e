import QtQuick
import Tessaro

// The first entry of the home tab: the current hero title as a banner (backdrop, logo, titles, pills,
// plot) above a left-to-right strip of its cards. The current title follows the pointer over the strip.
// Laid out by physical edges, whatever the reading direction.
Item {
    id: hero
    objectName: "heroSection"

    property HomeCardModel cards
    // TvHomeDimens of the home tab.
    property tvHomeDimens dims
    // Arrow-left on the first card: the shell's menu.
    signal menuRequested()
    // A card was chosen: its title is to open.
    signal itemChosen(var item)

    readonly property alias heroState: heroState
    readonly property real heroHeight: Math.min(Math.max(0.46 * Window.height, 390), 500)
    readonly property real designWidth: dims.width
    readonly property real side: dims.sideInset
    readonly property real stripHeight: dims.heroPosterHeight + 24
    readonly property real infoTop: Math.min(Math.max(heroHeight - 24 - stripHeight, 0.12 * heroHeight),
                                             0.45 * heroHeight)
    // The info column's factor, and the strip cards' own.
    readonly property real s: Math.min(Math.max(designWidth / 1900, 0.6), 1.15)
    readonly property real cardScale: designWidth / 1900
    // theme: literal. 1900 is the design width the hero's posters are drawn at.
    readonly property real cardTitleSize: Math.min(Math.max(designWidth * Theme.fontSubtitle / 1900, Theme.fontCaption), Theme.fontSubtitle)

    implicitHeight: heroHeight
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    HeroSectionState {
        id: heroState
        view: hero
        items: hero.cards
        services: AppServices
    }

    // 1. The background, cross-fading when the current title changes.
    Item {
        id: backdrop
        anchors.fill: parent
        clip: true

        property string shownKey: ""
        property bool aInFront: true
        // The cross-fade's linear time, 1 at rest; the pictures' curves are the bindings': the
        // incoming one fades and shrinks in easing out, the outgoing one out easing in (quad).
        property real blend: 1
        readonly property real easedIn: 1 - (1 - blend) * (1 - blend)
        readonly property real easedOut: blend * blend

        NetworkImage {
            id: imageA
            objectName: "heroBackgroundA"
            anchors.fill: parent
            z: backdrop.aInFront ? 1 : 0
            opacity: backdrop.aInFront ? backdrop.easedIn : 1 - backdrop.easedOut
            scale: backdrop.aInFront ? 1.05 - 0.05 * backdrop.easedIn : 1 + 0.05 * backdrop.easedOut
        }
        NetworkImage {
            id: imageB
            objectName: "heroBackgroundB"
            anchors.fill: parent
            z: backdrop.aInFront ? 0 : 1
            opacity: backdrop.aInFront ? 1 - backdrop.easedOut : backdrop.easedIn
            scale: backdrop.aInFront ? 1 + 0.05 * backdrop.easedOut : 1.05 - 0.05 * backdrop.easedIn
        }

        NumberAnimation {
            id: crossFade
            target: backdrop
            property: "blend"
            from: 0
            to: 1
            duration: Theme.durationHeroCrossFade
        }

        function show(key: string, url: string) {
            if (shownKey !== "" && key !== shownKey) {
                crossFade.complete()
                blend = 0
                aInFront = !aInFront
                crossFade.restart()
            }
            if (aInFront)
                imageA.url = url
            else
                imageB.url = url
            shownKey = key
        }

        Connections {
            target: heroState
            function onCurrentChanged() { backdrop.show(heroState.backgroundKey, heroState.backgroundUrl) }
        }
        Component.onCompleted: show(heroState.backgroundKey, heroState.backgroundUrl)
    }

    // 2. The scrims: dark towards the right edge and towards the top.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.heroScrim6 }
            GradientStop { position: 0.44; color: Theme.heroScrim65 }
            GradientStop { position: 1; color: Theme.heroScrim95 }
        }
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.heroScrim95 }
            GradientStop { position: 0.7; color: Theme.heroScrim15 }
            GradientStop { position: 1; color: Theme.heroScrimClear }
        }
    }

    // 3. The info panel on the right, scaled down (never up) when its column is taller than the panel.
    TvEntrance {
        id: panel
        objectName: "heroInfo"
        x: hero.width - 0.5 * hero.designWidth + hero.side
        y: hero.infoTop
        width: 0.5 * hero.designWidth - 2 * hero.side
        height: hero.heroHeight - hero.infoTop
        delayMs: 32
        durationMs: Theme.durationHeroPanel
        offsetY: 18
        beginScale: 0.988

        Column {
            id: info
            width: panel.width
            scale: implicitHeight > panel.height ? panel.height / implicitHeight : 1
            transformOrigin: Item.TopRight

            Image {
                id: logo
                objectName: "heroLogo"
                readonly property real maxWidth: 420 * hero.s + 60
                readonly property real maxHeight: 96 * hero.s + 14
                readonly property real fit: implicitWidth > 0 && implicitHeight > 0
                                            ? Math.min(1, Math.min(maxWidth / implicitWidth, maxHeight / implicitHeight)) : 0
                visible: heroState.logoUrl !== ""
                anchors.right: parent.right
                width: status === Image.Ready ? implicitWidth * fit : 0
                height: status === Image.Ready ? implicitHeight * fit : 0
                asynchronous: true
                fillMode: Image.PreserveAspectFit
                horizontalAlignment: Image.AlignRight
                verticalAlignment: Image.AlignVCenter
                source: heroState.logoUrl === "" ? "" : NetworkImageSources.sourceFor(heroState.logoUrl)
                opacity: 0
                onStatusChanged: {
                    if (status === Image.Ready) {
                        logoFade.restart()
                    } else {
                        logoFade.stop()
                        opacity = 0
                    }
                }
                NumberAnimation { id: logoFade; target: logo; property: "opacity"; from: 0; to: 1; duration: Theme.durationStandard }
            }
            Item {
                visible: heroState.logoUrl !== ""
                width: 1
                height: 12 * hero.s
            }

            Text {
                objectName: "heroTitle"
                width: info.width
                text: heroState.title
                textFormat: Text.PlainText
                color: Theme.white
                font.family: Theme.fontFamily
                // theme: literal. The hero's title outgrows the type scale: 38 px at the design width, at most 40.
                font.pixelSize: Math.round(Math.min(Math.max(38 * hero.s, Theme.fontHeadline), 40))
                font.weight: Theme.weightExtraBold
                lineHeightMode: Text.FixedHeight
                lineHeight: font.pixelSize * 1.12
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            Item {
                visible: heroState.titleFa !== ""
                width: 1
                height: 8 * hero.s
            }
            Text {
                objectName: "heroTitleFa"
                visible: heroState.titleFa !== ""
                width: info.width
                text: heroState.titleFa
                textFormat: Text.PlainText
                color: Theme.heroTitleFa
                font.family: Theme.fontFamily
                font.pixelSize: Math.round(Math.min(Math.max(Theme.fontHeadline * hero.s, Theme.fontBodyLarge), Theme.fontHeadline))
                font.weight: Theme.weightMedium
                lineHeightMode: Text.FixedHeight
                lineHeight: font.pixelSize * 1.2
                horizontalAlignment: Text.AlignRight
                maximumLineCount: 1
                elide: Text.ElideRight
            }

            Item { width: 1; height: 16 * hero.s }

            Flow {
                objectName: "heroPills"
                width: info.width
                // Right to left by mirroring: a Qt.RightToLeft here would be looked up as the hero is
                // made. The pills themselves are not mirrored.
                LayoutMirroring.enabled: true
                LayoutMirroring.childrenInherit: false
                // 8 between lines; each pill carries 2 more beside it, so pills stand 10 apart.
                spacing: Theme.spaceXs * hero.s
                Repeater {
                    model: heroState.pills
                    Item {
                        id: pillBox
                        required property string modelData
                        width: pill.implicitWidth + 2 * hero.s
                        height: pill.implicitHeight
                        HeroPill {
                            id: pill
                            anchors.right: parent.right
                            label: pillBox.modelData
                            scaleFactor: hero.s
                        }
                    }
                }
            }

            Item {
                visible: heroState.plot !== ""
                width: 1
                height: 18 * hero.s
            }
            Text {
                objectName: "heroPlot"
                visible: heroState.plot !== ""
                width: info.width
                text: heroState.plot
                textFormat: Text.PlainText
                color: Theme.heroPlot
                font.family: Theme.fontFamily
                font.pixelSize: Math.round(Math.min(Math.max(Theme.fontTitle * hero.s, Theme.fontSmall), Theme.fontTitle))
                lineHeightMode: Text.FixedHeight
                lineHeight: font.pixelSize * 1.65
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.Wrap
                maximumLineCount: heroState.plotMaxLines
                elide: Text.ElideRight
            }
        }
    }

    // 4. The strip of hero cards, left to right, from the left edge to 0.29 of the width short of the
    // right one. The list runs down to the hero's bottom, so the titles under the posters are not cut.
    // In a narrow window the info panel reaches into the strip's area: the list then ends before the
    // panel, and at rest it shows whole cards only; the others come into view as the list scrolls.
    TvEntrance {
        id: strip
        objectName: "heroStrip"
        x: 0
        y: hero.heroHeight - 24 - hero.stripHeight
        width: hero.width - 0.29 * hero.designWidth
        height: hero.stripHeight
        delayMs: 120
        durationMs: Theme.durationHeroStrip
        offsetY: 22
        beginScale: 0.988

        ListView {
            id: stripList
            objectName: "heroStripList"
            readonly property real room: Math.min(strip.width - hero.side, panel.x) - hero.side
            readonly property real cardStep: hero.dims.heroPosterWidth + spacing
            x: hero.side
            width: Math.max(1, Math.floor((room + spacing) / cardStep)) * cardStep - spacing
            height: hero.stripHeight + 24
            orientation: ListView.Horizontal
            spacing: Theme.spaceM
            clip: true
            keyNavigationEnabled: false
            boundsBehavior: Flickable.StopAtBounds
            model: hero.cards

            // The cards reach the hero through their list (in the strip's holder, in the strip), cast:
            // a binding inside a component is compiled only when it names nothing outside it.
            delegate: TvPosterCard {
                id: card
                required property int index
                required item
                objectName: "heroCard" + index
                cardWidth: (ListView.view.parent.parent.parent as TvHeroSection).dims.heroPosterWidth
                imageHeight: (ListView.view.parent.parent.parent as TvHeroSection).dims.heroPosterHeight
                scaled: true
                scaleFactor: (ListView.view.parent.parent.parent as TvHeroSection).cardScale
                showTitle: true
                titleSize: (ListView.view.parent.parent.parent as TvHeroSection).cardTitleSize
                compact: true
                selected: index === (ListView.view.parent.parent.parent as TvHeroSection).heroState.index
                useBackdrop: false
                rightToLeft: false
                autofocus: index === 0
                leftEdgeHandler: index === 0 ? () => hero.menuRequested() : null
                selectHandler: () => hero.itemChosen(card.item)
                onHoverChanged: hovering => {
                    if (hovering)
                        heroState.hover(card.index)
                }
            }
        }
    }
}
