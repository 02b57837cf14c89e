import QtQuick
import QtQuick.Controls
import Tessaro

// The first page of the root navigator: the brand clip, what is being done, the version; replaced by
// the shell once the home page request has ended.
Page {
    id: page
    objectName: "homeRoute"
    background: Rectangle { color: Theme.black }

    TvSplashScreenState {
        id: splash
        services: AppServices
    }

    Item {
        anchors.fill: parent
        anchors.leftMargin: 48
        anchors.rightMargin: 48
        anchors.topMargin: 72
        anchors.bottomMargin: 48

        Column {
            anchors.centerIn: parent

            BrandedLoading {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 420
                height: 140
                label: ""
                transparent: true
                showLabel: false
            }

            Item {
                width: 1
                height: 10
            }

            Text {
                objectName: "splashStatus"
                anchors.horizontalCenter: parent.horizontalCenter
                text: splash.status
                textFormat: Text.PlainText
                color: Theme.textStatus
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.weight: Font.Medium
                lineHeight: 1.0
            }

            Item {
                width: 1
                height: 16
            }

            LoadingSpinner {
                objectName: "splashSpinner"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !splash.hasError
                width: 28
                height: 28
                stroke: 3
            }

            Item {
                width: 1
                height: 10
                visible: splash.version !== ""
            }

            Text {
                objectName: "splashVersion"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: splash.version !== ""
                text: splash.version
                textFormat: Text.PlainText
                color: Theme.splashVersion
                font.family: Theme.fontFamily
                font.pixelSize: 12
                lineHeight: 1.0
            }

            Item {
                width: 1
                height: 16
                visible: splash.hasError
            }

            Text {
                objectName: "splashError"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: splash.hasError
                text: splash.error
                textFormat: Text.PlainText
                color: Theme.errorText
                font.family: Theme.fontFamily
                font.pixelSize: 16
                lineHeight: 1.0
            }

            Item {
                width: 1
                height: 16
                visible: splash.hasError
            }

            Button {
                objectName: "splashRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: splash.hasError
                height: 48
                leftPadding: 24
                rightPadding: 24
                text: SplashTexts.retry
                font.family: Theme.fontFamily
                font.pixelSize: 14
                onClicked: splash.retry()

                contentItem: Text {
                    text: parent.text
                    font: parent.font
                    color: Theme.white
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    color: "transparent"
                    radius: Theme.radiusMedium
                    border.width: 1
                    border.color: Theme.outline
                }
            }
        }
    }
}
