import QtQuick
import Tessaro

// A list whose length the service decides, inside a page that scrolls as a whole: as tall as all its
// rows, it makes only those near the screen. Delegates take `ListView.view.width`; `list` is the view.
PageListFrame {
    id: frame

    property alias model: list.model
    property alias delegate: list.delegate
    property alias spacing: list.spacing
    readonly property alias list: list
    readonly property alias count: list.count

    implicitHeight: list.contentHeight
    view: list

    ListView {
        id: list
        width: frame.width
        // The page scrolls; the frame moves the view along with it.
        interactive: false
        focus: true
        boundsBehavior: Flickable.StopAtBounds
    }
}
