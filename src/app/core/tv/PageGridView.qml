import QtQuick
import Tessaro

// A grid whose length the service decides, inside a page that scrolls as a whole: as tall as all its
// rows, it makes only those near the screen. Cells are `cellWidth` by `cellHeight`, gaps included;
// `grid` is the view.
PageListFrame {
    id: frame

    property alias model: grid.model
    property alias delegate: grid.delegate
    property alias cellWidth: grid.cellWidth
    property alias cellHeight: grid.cellHeight
    readonly property alias grid: grid
    readonly property alias count: grid.count

    implicitHeight: grid.contentHeight
    view: grid

    GridView {
        id: grid
        width: frame.width
        // The page scrolls; the frame moves the view along with it.
        interactive: false
        focus: true
        boundsBehavior: Flickable.StopAtBounds
    }
}
