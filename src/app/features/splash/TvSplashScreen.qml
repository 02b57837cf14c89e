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
        anchors.leftMargin: Theme.space7xl
        anchors.rightMargin: Theme.space7xl
        // theme: literal. The wider top margin sets the centred column a little below the middle.
        anchors.topMargin: 72
        anchors.bottomMargin: Theme.space7xl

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
                font.pixelSize: Theme.fontTitleSmall
                font.weight: Theme.weightMedium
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
                font.pixelSize: Theme.fontCaption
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
                font.pixelSize: Theme.fontLead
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
                leftPadding: Theme.space4xl
                rightPadding: Theme.space4xl
                text: SplashTexts.retry
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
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
