import QtQuick
import QtQuick.Controls

// A text box of several lines: Enter adds a line, while Tab and Shift+Tab go on to the next and the
// previous control of the page, as they do from a one-line field (a text area keeps them otherwise).
TextArea {
    id: box

    wrapMode: TextEdit.Wrap
    textFormat: TextEdit.PlainText
    Keys.onTabPressed: event => box.moveFocus(event, true)
    Keys.onBacktabPressed: event => box.moveFocus(event, false)

    function moveFocus(event, forward) {
        const next = box.nextItemInFocusChain(forward)
        if (next && next !== box)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        event.accepted = true
    }
}
