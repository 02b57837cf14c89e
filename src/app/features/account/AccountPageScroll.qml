import QtQuick
import QtQuick.Controls
import Tessaro

// The account data page's frame: a vertical scroll with the content centred and at most `maximumWidth`
// wide. Its implicit height is the whole content's, so an embedder that sizes it by that never sees
// it scroll.
FocusScope {
    id: frame

    // Margins around the content: a page of its own has them, an embedded page does not.
    property bool margins: true
    property real maximumWidth: 960
    default property alias body: holder.data
    readonly property Item bodyItem: holder.children.length > 0 ? holder.children[0] : null
    readonly property real margin: margins ? Theme.space4xl : 0

    implicitHeight: (bodyItem ? bodyItem.implicitHeight : 0) + 2 * margin

    Flickable {
        id: flick
        objectName: "accountPageFlick"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: holder.height + 2 * frame.margin
        boundsBehavior: Flickable.StopAtBounds
        // Only a page that scrolls has a bar: embedded, the page is as tall as its content, and a bar
        // lying over the fields' ends would take their clicks.
        ScrollBar.vertical: ScrollBar {
            policy: flick.contentHeight > flick.height + 1 ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
        }

        FocusScope {
            id: holder
            focus: true
            x: Math.max(0, (flick.width - width) / 2)
            y: frame.margin
            width: Math.min(flick.width - 2 * frame.margin, frame.maximumWidth)
            height: frame.bodyItem ? frame.bodyItem.implicitHeight : 0
            onChildrenChanged: {
                for (let i = 0; i < children.length; ++i) {
                    children[i].width = Qt.binding(() => holder.width)
                    children[i].focus = true
                }
            }
        }
    }
}
