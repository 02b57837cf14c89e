import QtQuick
import Tessaro

// A picture from an image host through the disk cache. The placeholder shows while it loads, the error
// view when it cannot be shown (no URL, not http(s), a failed or broken download), and the picture fades
// in once it is decoded.
Item {
    id: view

    property string url
    property int fillMode: Image.PreserveAspectCrop
    // Pictures are decoded no larger than needed to cover this size, in device pixels.
    property size decodeSize: Qt.size(Math.ceil(width * Screen.devicePixelRatio),
                                      Math.ceil(height * Screen.devicePixelRatio))
    property int fadeDuration: Theme.durationPictureFade
    property Component placeholder: plainFill
    property Component errorView: plainFill

    readonly property bool ready: picture.status === Image.Ready
    readonly property bool failed: url === "" || picture.status === Image.Error

    Component {
        id: plainFill
        Rectangle { color: Theme.cardFill }
    }

    // Sized by bindings, not anchors: a grid makes thousands of these, and anchors are an object each.
    Loader {
        objectName: "networkImagePlaceholder"
        width: view.width
        height: view.height
        // Stays under the picture until the fade is over.
        active: !view.failed && (!view.ready || fadeIn.running)
        sourceComponent: view.placeholder
    }

    Loader {
        objectName: "networkImageError"
        width: view.width
        height: view.height
        active: view.failed
        sourceComponent: view.errorView
    }

    Image {
        id: picture
        objectName: "networkImagePicture"
        width: view.width
        height: view.height
        asynchronous: true
        fillMode: view.fillMode
        sourceSize: view.decodeSize
        source: view.url === "" ? "" : NetworkImageSources.sourceFor(view.url)
        // The fade's linear time; the opacity eases out (cubic) by the binding, so no easing enum is
        // looked up as the view is made.
        property real faded: 0
        opacity: 1 - (1 - faded) * (1 - faded) * (1 - faded)
        onStatusChanged: {
            if (status === Image.Ready) {
                fadeIn.restart()
            } else {
                fadeIn.stop()
                faded = 0
            }
        }

        NumberAnimation {
            id: fadeIn
            target: picture
            property: "faded"
            from: 0
            to: 1
            duration: view.fadeDuration
        }
    }
}
