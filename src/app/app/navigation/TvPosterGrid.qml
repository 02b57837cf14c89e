import QtQuick
import Tessaro

// The poster grid of the catalogue pages: one focusable tile per title, built as it scrolls into view.
// The archive layout (asked for, in a window at least 900 wide) runs left to right; the others follow
// the page, right to left.
Item {
    id: grid

    property var model
    property bool archiveLayout: false
    // A fixed column count for the default layout; 0 lets the window decide.
    property int columns: 0
    // function(item) run when a tile is chosen; without it a tile opens the title page on `navigator`,
    // the one holding the grid's page.
    property var selectAction: null
    property Navigator navigator: null
    // Under the last row (the archive's paging line).
    property Component footer: null
    readonly property alias view: view
    readonly property var geometry: PosterGridGeometry.layout(Window.width, archiveLayout, columns)
    readonly property real tileGap: 12

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    GridView {
        id: view
        objectName: "posterGridView"
        x: grid.geometry.sidePad
        width: grid.width - 2 * grid.geometry.sidePad
        height: grid.height
        clip: true
        layoutDirection: grid.geometry.leftToRight ? Qt.LeftToRight : Qt.RightToLeft
        cellWidth: Math.floor(width / grid.geometry.columns)
        cellHeight: (cellWidth - grid.tileGap) / grid.geometry.aspect + grid.tileGap
        model: grid.model
        footer: grid.footer
        boundsBehavior: Flickable.StopAtBounds

        delegate: Item {
            id: cell
            required property int index
            required property var item
            required property string title
            required property string titleWithYear
            required property string posterUrl
            required property string ratingText

            width: view.cellWidth
            height: view.cellHeight
            z: poster.active ? 1 : 0

            GridPoster {
                id: poster
                objectName: "gridPoster" + cell.index
                x: grid.tileGap / 2
                y: grid.tileGap / 2
                width: cell.width - grid.tileGap
                height: cell.height - grid.tileGap
                archiveStyle: grid.geometry.archive
                title: cell.title
                titleWithYear: cell.titleWithYear
                posterUrl: cell.posterUrl
                ratingText: cell.ratingText
                onChosen: {
                    if (grid.selectAction)
                        grid.selectAction(cell.item)
                    else
                        GridTileOpener.openTitle(grid.navigator, cell.item)
                }
            }
        }
    }
}
