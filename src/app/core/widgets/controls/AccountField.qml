import QtQuick
import QtQuick.Controls
import Tessaro

// One input of the account views: left-to-right text under a right-to-left hint led by an icon, an
// accent border while it has the focus, and "•" for every hidden character.
FocusScope {
    id: field

    property alias text: input.text
    property alias input: input
    property string hint
    // The icon's asset path, as SvgIcon takes it.
    property string icon
    property bool secret: false
    property int maximumLength: 32767
    // The user changed the text.
    signal edited(string text)

    implicitHeight: 52
    activeFocusOnTab: false

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusMedium
        color: Theme.surface
        border.width: input.activeFocus ? 2 : 1
        border.color: input.activeFocus ? Theme.gold : Theme.outline
    }

    // Leading, at the right edge in the mirrored layout.
    SvgIcon {
        id: glyph
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        asset: field.icon
        size: 20
        color: input.activeFocus ? Theme.gold : Theme.white65
    }

    Text {
        objectName: "hint"
        anchors.left: glyph.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        visible: input.text.length === 0
        text: field.hint
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        color: Theme.placeholderText
        font.family: Theme.fontFamily
        font.pixelSize: 14
    }

    TextField {
        id: input
        objectName: "input"
        // Names, addresses, numbers and passwords read left to right. Unmirrored, its paddings name the
        // real edges: the text runs from the box's left edge to the icon, which mirroring put at the
        // right. It fills the whole box, so a click on the icon or the padding puts the caret in it.
        LayoutMirroring.enabled: false
        anchors.fill: parent
        leftPadding: 16
        rightPadding: glyph.anchors.leftMargin + glyph.width + 12
        horizontalAlignment: TextInput.AlignLeft
        focus: true
        activeFocusOnTab: true
        maximumLength: field.maximumLength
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
        onTextEdited: field.edited(text)
    }
}
