import QtQuick
import Tessaro

// One home section as a row of poster cards. A window at least 900 wide gets the wide form
// (WideRowForm: cards scaled to the row, paging arrows, see-all pill), a narrower one the TV form
// (TvRowForm: cards by the home metrics, staggered entrance, reached by focus).
Item {
    id: row
    objectName: "sectionRow"

    property string title
    property HomeCardModel cards
    property bool landscape: false
    // TvHomeDimens of the home tab.
    property tvHomeDimens dims
    // The row has a see-all pill.
    property bool seeAllShown: false
    // Cards beyond the row's ends may be made; until then the wide form makes only the cards on the
    // screen, so the tab's first frame waits for no more than it shows.
    property bool cardsAhead: true
    // The bottom of the tab's view, from the row's top: a wide list below it makes its cards later.
    property real viewBottom: Infinity

    // Arrow-left on the first card of the TV form: the shell's menu.
    signal menuRequested()
    // A card was chosen: its title is to open.
    signal itemChosen(var item)
    signal seeAllChosen()

    readonly property bool wide: Window.width >= 900
    readonly property alias rowState: rowState

    implicitHeight: form.item ? (form.item as Item).implicitHeight : 0

    SectionRowState {
        id: rowState
        view: row
        list: row.wide && (form.item as WideRowForm) ? (form.item as WideRowForm).list : null
        cardsAhead: row.cardsAhead
        viewBottom: row.viewBottom
    }

    Loader {
        id: form
        width: row.width
        sourceComponent: row.wide ? desktopForm : tvForm
    }

    // The forms' bindings reach the row through the Loader, cast: a binding inside a component is
    // compiled only when it names nothing outside it.
    Component {
        id: tvForm

        TvRowForm {
            width: parent ? parent.width : 0
            title: parent ? (parent.parent as TvSectionRow).title : ""
            cards: parent ? (parent.parent as TvSectionRow).cards : null
            landscape: parent ? (parent.parent as TvSectionRow).landscape : false
            dims: parent ? (parent.parent as TvSectionRow).dims : TvHomeDimens.fromWidth(0, 1)
            onMenuRequested: row.menuRequested()
            onItemChosen: item => row.itemChosen(item)
        }
    }

    Component {
        id: desktopForm

        WideRowForm {
            width: parent ? parent.width : 0
            title: parent ? (parent.parent as TvSectionRow).title : ""
            cards: parent ? (parent.parent as TvSectionRow).cards : null
            landscape: parent ? (parent.parent as TvSectionRow).landscape : false
            seeAllShown: parent ? (parent.parent as TvSectionRow).seeAllShown : false
            cardsAhead: parent ? (parent.parent as TvSectionRow).cardsAhead : false
            rowState: parent ? (parent.parent as TvSectionRow).rowState : null
            windowWidth: Window.width
            onItemChosen: item => row.itemChosen(item)
            onSeeAllChosen: row.seeAllChosen()
        }
    }
}
