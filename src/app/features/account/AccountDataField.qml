import QtQuick
import QtQuick.Controls
import Tessaro

// A text input of the account data pages bound to a state's AccountTextField: a label or hint read right
// to left, a rounded dark fill whose outline turns to the accent while it has the focus, and "•" for
// every hidden character. One line, or up to `lines` lines.
FocusScope {
    id: field

    property AccountTextField source
    property string hint
    property bool secret: false
    property int lines: 1
    readonly property Item input: lines > 1 ? area : line
    // The user changed the text (not a text the state set).
    signal edited()

    implicitHeight: lines > 1 ? Math.max(52, Math.min(lines, Math.max(1, area.lineCount)) * 24 + 28) : 52
    activeFocusOnTab: false

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusMedium
        color: Theme.surface
        border.width: field.input.activeFocus ? 2 : 1
        border.color: field.input.activeFocus ? Theme.gold : Theme.outline
    }

    Text {
        objectName: "hint"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 14
        y: 16
        visible: (field.source ? field.source.text : "").length === 0
        text: field.hint
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        color: Theme.placeholderText
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: Font.Bold
    }

    // The inputs fill the whole frame, so a click on its padding puts the caret in them too.
    TextField {
        id: line
        objectName: "input"
        visible: field.lines <= 1
        anchors.fill: parent
        leftPadding: 16
        rightPadding: 12
        focus: field.lines <= 1
        activeFocusOnTab: visible
        horizontalAlignment: TextInput.AlignLeft
        // Only the shown input follows the text: this one would drop the line breaks of a box of
        // several lines and hand the rest back.
        text: field.source && field.lines <= 1 ? field.source.text : ""
        validator: OneLineValidator {}
        echoMode: field.secret ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        inputMethodHints: Qt.ImhNoPredictiveText | (field.secret ? Qt.ImhHiddenText : Qt.ImhNone)
        color: Theme.white
        selectionColor: Theme.gold
        selectedTextColor: Theme.black
        font.family: Theme.fontFamily
        font.pixelSize: 15
        background: null
        onTextEdited: {
            if (field.source)
                field.source.text = text
            field.edited()
        }
    }

    LinesBox {
        id: area
        objectName: "inputArea"
        visible: field.lines > 1
        anchors.fill: parent
        leftPadding: 16
        rightPadding: 12
        focus: field.lines > 1
        activeFocusOnTab: visible
        horizontalAlignment: TextEdit.AlignLeft
        text: field.source && field.lines > 1 ? field.source.text : ""
        color: Theme.white
        selectionColor: Theme.gold
        selectedTextColor: Theme.black
        font.family: Theme.fontFamily
        font.pixelSize: 15
        background: null
        onTextChanged: {
            if (field.lines > 1 && field.source && field.source.text !== text) {
                field.source.text = text
                field.edited()
            }
        }
    }
}
