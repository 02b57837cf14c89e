import QtQuick
import QtQuick.Layouts
import Tessaro

// One home section as a row of poster cards. A window at least 900 wide gets the wide form (cards
// scaled to the row, paging arrows, see-all pill), a narrower one the TV form (cards by the home
// metrics, staggered entrance, reached by focus).
Item {
    id: row
    objectName: "sectionRow"

    property string title
    property HomeCardModel cards
    property bool landscape: false
    // TvHomeDimens of the home tab.
    property var dims
    // The row has a see-all pill.
    property bool seeAllShown: false
    // Cards beyond the row's ends may be made; until then the wide form makes only the cards on the
    // screen, so the tab's first frame waits for no more than it shows.
    property bool cardsAhead: true

    // Arrow-left on the first card of the TV form: the shell's menu.
    signal menuRequested()
    // A card was chosen: its title is to open.
    signal itemChosen(var item)
    signal seeAllChosen()

    readonly property bool wide: Window.width >= 900
    readonly property alias rowState: rowState

    implicitHeight: form.item ? form.item.implicitHeight : 0

    SectionRowState {
        id: rowState
        view: row
        list: row.wide && form.item ? form.item.list : null
    }

    Loader {
        id: form
        width: row.width
        sourceComponent: row.wide ? desktopForm : tvForm
    }

    Component {
        id: tvForm

        Column {
            id: tv
            objectName: "tvRowForm"

            readonly property var list: null
            readonly property real cardWidth: row.landscape ? row.dims.landscapeWidth : row.dims.posterWidth
            readonly property real cardHeight: row.landscape ? row.dims.landscapeHeight : row.dims.posterHeight
            readonly property real inset: Math.max(row.dims.sideInset, 28)

            width: row.width

            Item { width: 1; height: 20 }

            Item {
                width: tv.width
                height: 19
                TvEntrance {
                    anchors.left: parent.left
                    anchors.leftMargin: tv.inset
                    delayMs: 0
                    durationMs: Theme.durationEntrance
                    offsetY: 10
                    beginScale: 1
                    Text {
                        objectName: "rowTitle"
                        text: row.title
                        textFormat: Text.PlainText
                        color: Theme.white
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.Bold
                        lineHeightMode: Text.FixedHeight
                        lineHeight: 19
                    }
                }
            }

            Item { width: 1; height: 10 }

            ListView {
                objectName: "rowList"
                width: tv.width
                height: tv.cardHeight + 60
                orientation: ListView.Horizontal
                leftMargin: tv.inset
                rightMargin: tv.inset
                spacing: Theme.spaceM
                keyNavigationEnabled: false
                boundsBehavior: Flickable.StopAtBounds
                model: row.cards

                delegate: TvEntrance {
                    id: entrance
                    required property int index
                    required property var item
                    width: tv.cardWidth
                    height: card.implicitHeight
                    delayMs: 26 * index
                    durationMs: Theme.durationEntrance
                    offsetY: 10 + 2 * Math.min(index, 5)
                    beginScale: 1

                    TvPosterCard {
                        id: card
                        objectName: "rowCard" + entrance.index
                        item: entrance.item
                        cardWidth: tv.cardWidth
                        imageHeight: tv.cardHeight
                        scaled: false
                        scaleFactor: 1
                        showTitle: true
                        titleSize: Theme.fontPosterTitle
                        compact: false
                        selected: false
                        useBackdrop: row.landscape
                        rightToLeft: entrance.ListView.view.effectiveLayoutDirection === Qt.RightToLeft
                        autofocus: false
                        leftEdgeHandler: entrance.index === 0 ? () => row.menuRequested() : null
                        selectHandler: () => row.itemChosen(entrance.item)
                    }
                }
            }
        }
    }

    Component {
        id: desktopForm

        Column {
            id: desk
            objectName: "wideRowForm"

            readonly property alias list: wideList
            // The row's width against the 1900 px design.
            readonly property real s: (row.width > 0 ? row.width : row.Window.width) / 1900
            readonly property real cardWidth: (row.landscape ? 398 : 229) * s
            readonly property real imageHeight: (row.landscape ? 278 : 415) * s
            readonly property real gap: (row.landscape ? 20 : 22) * s
            readonly property real listHeight: row.landscape ? imageHeight + 62 * s + 8 : imageHeight + 12
            // In a right-to-left row "forward" points left.
            readonly property bool mirrored: wideList.effectiveLayoutDirection === Qt.RightToLeft

            width: row.width

            Item { width: 1; height: 42 * desk.s }

            RowLayout {
                x: 17 * desk.s
                width: row.width - 34 * desk.s
                spacing: 0

                Text {
                    objectName: "rowTitle"
                    Layout.fillWidth: true
                    // Set, so that mirroring puts every title at the reading start, Latin ones too.
                    horizontalAlignment: Text.AlignLeft
                    text: row.title
                    textFormat: Text.PlainText
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: Math.min(Math.max(Theme.fontHeadlineLarge * desk.s, Theme.fontSubtitle), Theme.fontHeadlineLarge)
                    font.weight: Font.ExtraBold
                    lineHeightMode: Text.FixedHeight
                    lineHeight: font.pixelSize * 1.2
                    wrapMode: Text.Wrap
                }
                RailArrow {
                    objectName: "forwardArrow"
                    icon: desk.mirrored ? "assets/icons/ic_chevron_left.svg"
                                        : "assets/icons/ic_chevron_right.svg"
                    label: HomeTexts.next
                    scaleFactor: desk.s
                    enabledState: rowState.canForward
                    onTapped: rowState.page(1)
                }
                Item { implicitWidth: 14 * desk.s; implicitHeight: 1 }
                RailArrow {
                    objectName: "backArrow"
                    icon: desk.mirrored ? "assets/icons/ic_chevron_right.svg"
                                        : "assets/icons/ic_chevron_left.svg"
                    label: HomeTexts.previous
                    scaleFactor: desk.s
                    enabledState: rowState.canBack
                    onTapped: rowState.page(-1)
                }
                Item {
                    visible: row.seeAllShown
                    implicitWidth: 14 * desk.s
                    implicitHeight: 1
                }
                RailPill {
                    objectName: "seeAllPill"
                    visible: row.seeAllShown
                    label: HomeTexts.seeAll
                    scaleFactor: desk.s
                    onClicked: row.seeAllChosen()
                }
            }

            Item { width: 1; height: 22 * desk.s }

            ListView {
                id: wideList
                objectName: "rowList"
                width: row.width
                height: desk.listHeight
                orientation: ListView.Horizontal
                // theme: literal. The row's inset, 17 at the design width and scaled with the row, between the scale's steps.
                leftMargin: 17 * desk.s
                // theme: literal. As the left one.
                rightMargin: 17 * desk.s
                spacing: desk.gap
                keyNavigationEnabled: false
                boundsBehavior: Flickable.StopAtBounds
                model: row.cards
                // Qt's default ahead of the first frame, none in it.
                cacheBuffer: row.cardsAhead ? 320 : 0
                onContentXChanged: rowState.syncArrows()
                onContentWidthChanged: rowState.listLaidOut()
                onWidthChanged: rowState.listLaidOut()

                delegate: TvPosterCard {
                    id: card
                    required property int index
                    required item
                    objectName: "rowCard" + index
                    cardWidth: desk.cardWidth
                    imageHeight: desk.imageHeight
                    scaled: true
                    scaleFactor: desk.s
                    showTitle: row.landscape
                    titleSize: Math.min(Math.max(Theme.fontHeadlineSmall * desk.s, Theme.fontSmall), Theme.fontTitleLarge)
                    compact: false
                    selected: false
                    useBackdrop: row.landscape
                    rightToLeft: desk.mirrored
                    autofocus: false
                    leftEdgeHandler: null
                    selectHandler: () => row.itemChosen(card.item)
                }
            }
        }
    }
}
