import QtQuick
import Tessaro

// The focus wrapper of tiles, cards and TV-style buttons. The face is given as children and draws
// itself from `active` (focused or hovered). Size the wrapper or its face: the wrapper takes its
// children's extent when it is given no size.
Item {
    id: root

    // function(): runs on a completed click and on Enter, keypad Enter, Select or Space going down or
    // repeating. Without it the wrapper takes no clicks, activation keys or key hook; it can still hold
    // the focus that arrow keys bring.
    property alias selectHandler: focusState.selectHandler
    // function(event, node) answering TvFocusableState.Handled, Ignored or SkipRemainingHandlers;
    // runs first, for key-down, repeat and key-up (event.phase).
    property alias keyHandler: focusState.keyHandler
    property alias autofocus: focusState.autofocus
    property alias ensureVisible: focusState.ensureVisible
    property alias alignment: focusState.alignment
    property alias trackContent: focusState.trackContent
    readonly property alias active: focusState.active
    // The pointer entered (true) or left (false); focus does not follow it.
    signal hoverChanged(bool hovering)

    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height
    activeFocusOnTab: true

    TvFocusableState {
        id: focusState
        node: root
        onHoveredChanged: root.hoverChanged(hovered)
    }
}
