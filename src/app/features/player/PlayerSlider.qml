import QtQuick
import QtQuick.Controls
import Tessaro

// The time slider of both forms. It follows playback except while dragged, and never takes the
// keyboard focus: the arrows seek through the player instead.
Slider {
    id: slider

    required property var playerState

    // The drawn parts below carry no sizes of their own; a row skips an item without a height.
    implicitWidth: 200
    implicitHeight: 24
    from: 0
    to: 1
    focusPolicy: Qt.NoFocus
    onMoved: slider.playerState.seekToFraction(slider.value)

    Binding {
        target: slider
        property: "value"
        value: slider.playerState.progress
        when: !slider.pressed
        restoreMode: Binding.RestoreNone
    }

    background: Rectangle {
        x: slider.leftPadding
        y: slider.topPadding + slider.availableHeight / 2 - height / 2
        width: slider.availableWidth
        height: 4
        radius: 2
        color: Theme.white24

        Rectangle {
            width: slider.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: Theme.gold
        }
    }

    handle: Rectangle {
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: slider.topPadding + slider.availableHeight / 2 - height / 2
        width: 14
        height: 14
        radius: 7
        color: slider.enabled ? Theme.gold : Theme.white65
    }
}
