import QtQuick
import Tessaro

// A rounded pill of the wide title page: the text and an optional icon before it, in the accent colour
// when highlighted; it takes clicks only when it is clickable, through a KeyFaceHover and KeyFaceTap
// declared in it or a PointerFaces over it.
KeyFace {
    id: pill

    property string text
    property bool highlighted: false
    property string icon

    clickable: false
    // As wide as its content and 12 px on either side, so the content sits at 12 px from each edge.
    implicitWidth: label.implicitWidth + (icon !== "" ? glyph.width + Theme.space2xs : 0) + 24
    implicitHeight: 32
    radius: Theme.radiusPill
    color: Theme.heroPillFill
    border.width: activeFocus ? 2 : 1
    border.color: activeFocus ? Theme.white : highlighted ? Theme.gold : Theme.heroPillBorder

    SvgIconPainter {
        id: glyph
        visible: pill.icon !== ""
        // Mirrored: the reading start, the right edge.
        anchors.left: parent.left
        anchors.leftMargin: Theme.spaceM
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        asset: pill.icon
        color: label.color
    }

    Text {
        id: label
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceM
        anchors.verticalCenter: parent.verticalCenter
        text: pill.text
        textFormat: Text.PlainText
        color: pill.highlighted ? Theme.gold : Theme.white
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
}
