import QtQuick
import Tessaro

// The loading view of the whole client: the muted brand clip in a loop and, with showLabel, the label
// and a gold spinner under it; on black unless transparent. A view given no width takes the window's.
// Only a view on screen plays its clip.
Item {
    id: view
    property string label
    property bool transparent: false
    property bool showLabel: true

    implicitHeight: content.height

    BrandedLoadingState {
        id: loading
        spaceWidth: view.width
        windowWidth: view.Window.width
        shown: view.visible
    }

    Rectangle {
        objectName: "brandedLoadingBackground"
        anchors.fill: parent
        visible: !view.transparent
        color: Theme.black
    }

    Column {
        id: content
        anchors.centerIn: parent

        Item {
            objectName: "brandVideoBox"
            anchors.horizontalCenter: parent.horizontalCenter
            width: loading.videoWidth
            height: loading.videoHeight

            Rectangle {
                objectName: "brandVideoFrame"
                anchors.fill: parent
                visible: loading.ready
                color: Theme.black
                clip: true

                Loader {
                    id: picture
                    objectName: "brandVideoPicture"
                    // At the clip's own shape, top centre; it shrinks where the box is cut short.
                    anchors.top: parent.top
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(parent.width, parent.height * loading.aspectRatio)
                    height: width / loading.aspectRatio
                    active: loading.videoSource !== null
                    source: "BrandVideo.qml"
                }

                Binding {
                    target: picture.item
                    property: "source"
                    value: loading.videoSource
                    when: picture.status === Loader.Ready
                }
            }
        }

        Item {
            width: 1
            height: 14
            visible: view.showLabel
        }

        Text {
            objectName: "brandedLoadingLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: view.showLabel
            text: view.label
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textStatus
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            font.weight: Theme.weightMedium
        }

        Item {
            width: 1
            height: 12
            visible: view.showLabel
        }

        LoadingSpinner {
            objectName: "brandedLoadingSpinner"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: view.showLabel
            width: 22
            height: 22
            stroke: 2.4
        }
    }
}
