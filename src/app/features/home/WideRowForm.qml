import QtQuick
import QtQuick.Layouts
import Tessaro

// The wide form of a section row: cards scaled to the row, paging arrows, the see-all pill. Its
// cards read the form through their list, cast to this type, so their bindings are compiled (an Item
// at the root: the compiler casts to no QML type built on a positioner).
Item {
    id: desk
    objectName: "wideRowForm"

    property string title
    property HomeCardModel cards
    property bool landscape: false
    property bool seeAllShown: false
    // Cards beyond the row's ends may be made; until then only the cards on the screen are.
    property bool cardsAhead: true
    property SectionRowState rowState
    // The width of the window, for a row not laid out yet.
    property real windowWidth: 0
    signal itemChosen(var item)
    signal seeAllChosen()

    readonly property alias list: wideList
    // The row's width against the 1900 px design.
    readonly property real s: (width > 0 ? width : windowWidth) / 1900
    readonly property real cardWidth: (landscape ? 398 : 229) * s
    readonly property real imageHeight: (landscape ? 278 : 415) * s
    readonly property real gap: (landscape ? 20 : 22) * s
    readonly property real listHeight: landscape ? imageHeight + 62 * s + 8 : imageHeight + 12
    readonly property real cardTitleSize: Math.min(Math.max(Theme.fontHeadlineSmall * s, Theme.fontSmall), Theme.fontTitleLarge)
    // In a right-to-left row "forward" points left.
    readonly property bool mirrored: wideList.LayoutMirroring.enabled

    implicitHeight: lines.implicitHeight

    Column {
        id: lines
        width: desk.width

        Item { width: 1; height: 42 * desk.s }

        RowLayout {
            x: 17 * desk.s
            width: desk.width - 34 * desk.s
            spacing: 0

            Text {
                objectName: "rowTitle"
                Layout.fillWidth: true
                // Set, so that mirroring puts every title at the reading start, Latin ones too.
                horizontalAlignment: Text.AlignLeft
                text: desk.title
                textFormat: Text.PlainText
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Math.round(Math.min(Math.max(Theme.fontHeadlineLarge * desk.s, Theme.fontSubtitle), Theme.fontHeadlineLarge))
                font.weight: Theme.weightExtraBold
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
                enabledState: desk.rowState ? desk.rowState.canForward : false
                onTapped: desk.rowState.page(1)
            }
            Item { implicitWidth: 14 * desk.s; implicitHeight: 1 }
            RailArrow {
                objectName: "backArrow"
                icon: desk.mirrored ? "assets/icons/ic_chevron_right.svg"
                                    : "assets/icons/ic_chevron_left.svg"
                label: HomeTexts.previous
                scaleFactor: desk.s
                enabledState: desk.rowState ? desk.rowState.canBack : false
                onTapped: desk.rowState.page(-1)
            }
            Item {
                visible: desk.seeAllShown
                implicitWidth: 14 * desk.s
                implicitHeight: 1
            }
            // Made only for a row that has one: its Persian label is the costliest text of the header.
            Loader {
                active: desk.seeAllShown
                visible: active
                sourceComponent: RailPill {
                    objectName: "seeAllPill"
                    label: HomeTexts.seeAll
                    scaleFactor: desk.s
                    onClicked: desk.seeAllChosen()
                }
            }
        }

        Item { width: 1; height: 22 * desk.s }

        ListView {
            id: wideList
            objectName: "rowList"
            width: desk.width
            height: desk.listHeight
            orientation: ListView.Horizontal
            // theme: literal. The row's inset, 17 at the design width and scaled with the row, between the scale's steps.
            leftMargin: 17 * desk.s
            // theme: literal. As the left one.
            rightMargin: 17 * desk.s
            spacing: desk.gap
            keyNavigationEnabled: false
            boundsBehavior: Flickable.StopAtBounds
            model: desk.cards
            // The cards come with their delegate: setting it costs the list less than a new model.
            delegate: desk.rowState && desk.rowState.cardsShown ? cardDelegate : null
            // Qt's default ahead of the first frame, none in it.
            cacheBuffer: desk.cardsAhead ? 320 : 0
            onContentXChanged: if (desk.rowState) desk.rowState.syncArrows()
            onContentWidthChanged: if (desk.rowState) desk.rowState.listLaidOut()
            onWidthChanged: if (desk.rowState) desk.rowState.listLaidOut()
        }
    }

    Component {
        id: cardDelegate

        TvPosterCard {
            id: card
            required property int index
            required item
            objectName: "rowCard" + index
            cardWidth: (ListView.view.parent.parent as WideRowForm).cardWidth
            imageHeight: (ListView.view.parent.parent as WideRowForm).imageHeight
            scaled: true
            scaleFactor: (ListView.view.parent.parent as WideRowForm).s
            showTitle: (ListView.view.parent.parent as WideRowForm).landscape
            titleSize: (ListView.view.parent.parent as WideRowForm).cardTitleSize
            compact: false
            selected: false
            useBackdrop: (ListView.view.parent.parent as WideRowForm).landscape
            rightToLeft: (ListView.view.parent.parent as WideRowForm).mirrored
            autofocus: false
            leftEdgeHandler: null
            selectHandler: () => desk.itemChosen(card.item)
        }
    }
}
