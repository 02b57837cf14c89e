import QtQuick
import QtQuick.Controls
import Tessaro

// The shell's content navigator: the current tab's root page and the pages above it. TvShellState
// decides every change and calls these functions, since a StackView takes pushes only from QML.
StackView {
    id: navigator
    objectName: "contentNavigator"
    TvFocusTraversal.route: true

    // `page` is a Component or a QML file's URL as text; each answers the new route's view.
    function replaceAll(page, properties) {
        return replace(null, page, properties, StackView.Immediate)
    }
    function pushPage(page, properties) {
        return push(page, properties)
    }
    function popTo(route) {
        pop(route)
    }
    function popTop() {
        pop()
    }
}
