import QtQuick
import QtQuick.Controls
import Tessaro

// The downloads tab: the header with the summary and the download folder, the filters, and one card per
// task of the filter (or the empty view), in one column at most 965 wide. DesktopDownloadsScreenState
// decides and shows its dialogs; this file lays out.
FocusScope {
    id: screen
    objectName: "desktopDownloadsScreen"

    readonly property alias pageState: pageState

    TvFocusTraversal.route: true

    DesktopDownloadsScreenState {
        id: pageState
        services: AppServices
    }

    Component.onCompleted: pageState.start()

    Rectangle {
        anchors.fill: parent
        color: Theme.black
    }

    ListView {
        id: list
        objectName: "downloadsList"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(965, parent.width - 48)
        topMargin: Theme.space4xl
        bottomMargin: Theme.space4xl
        spacing: Theme.spaceM
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: pageState.cards
        ScrollBar.vertical: ScrollBar {}

        header: Column {
            width: list.width
            spacing: Theme.spaceXl
            bottomPadding: Theme.spaceM

            Rectangle {
                width: parent.width
                height: headerColumn.implicitHeight + 40
                radius: Theme.radiusLarge
                color: Theme.cardFill

                Column {
                    id: headerColumn
                    x: 20
                    y: 20
                    width: parent.width - 40
                    spacing: Theme.spaceXl

                    Item {
                        width: parent.width
                        height: Math.max(heading.implicitHeight, summary.implicitHeight)
                        Text {
                            id: heading
                            anchors.right: parent.right
                            text: DownloadsTexts.heading
                            textFormat: Text.PlainText
                            color: Theme.white
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontHeadline
                            font.weight: Font.Bold
                        }
                        Text {
                            id: summary
                            objectName: "downloadsSummary"
                            anchors.left: parent.left
                            anchors.verticalCenter: heading.verticalCenter
                            width: Math.min(implicitWidth, parent.width - heading.implicitWidth - 24)
                            elide: Text.ElideRight
                            text: pageState.summary
                            textFormat: Text.PlainText
                            color: Theme.textSecondary
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSmall
                        }
                    }

                    Rectangle {
                        width: parent.width
                        height: 64
                        radius: Theme.radiusMedium
                        color: Theme.surface
                        border.width: 1
                        border.color: Theme.divider

                        Column {
                            anchors.right: parent.right
                            anchors.rightMargin: Theme.spaceL
                            anchors.left: folderButtons.right
                            anchors.leftMargin: Theme.spaceL
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: Theme.space3xs
                            Text {
                                width: parent.width
                                text: DownloadsTexts.folderCaption
                                textFormat: Text.PlainText
                                color: Theme.textSecondary
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.fontCaption
                            }
                            Text {
                                objectName: "downloadsFolderPath"
                                width: parent.width
                                LayoutMirroring.enabled: false
                                horizontalAlignment: Text.AlignLeft
                                text: pageState.folderPath
                                textFormat: Text.PlainText
                                elide: Text.ElideMiddle
                                color: Theme.white
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.fontSmall
                            }
                        }
                        Row {
                            id: folderButtons
                            anchors.left: parent.left
                            anchors.leftMargin: Theme.spaceM
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: Theme.spaceXs
                            layoutDirection: Qt.RightToLeft
                            DownloadOutlinedButton {
                                objectName: "downloadsChangeFolder"
                                label: DownloadsTexts.changeFolder
                                selected: true
                                onPressed: pageState.changeFolder()
                            }
                            DownloadOutlinedButton {
                                objectName: "downloadsOpenFolder"
                                label: DownloadsTexts.openFolder
                                onPressed: pageState.openFolder()
                            }
                        }
                    }
                }
            }

            Row {
                id: filters
                width: parent.width
                spacing: Theme.spaceXs
                Repeater {
                    model: pageState.filterLabels
                    DownloadOutlinedButton {
                        required property int index
                        required property string modelData
                        objectName: "downloadsFilter" + index
                        width: (filters.width - 3 * filters.spacing) / 4
                        label: modelData
                        selected: pageState.filter === index
                        onPressed: pageState.chooseFilter(index)
                    }
                }
            }
        }

        delegate: DownloadTaskCard {
            width: list.width
            pageState: screen.pageState
        }

        footer: Item {
            width: list.width
            visible: pageState.empty
            height: visible ? Math.max(290, Math.min(600, screen.height - 380)) : 0

            Column {
                anchors.centerIn: parent
                spacing: Theme.spaceL
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 72
                    height: 72
                    radius: 36
                    color: Theme.goldWash
                    SvgIcon {
                        anchors.centerIn: parent
                        asset: "assets/icons/ic_bottom_download.svg"
                        size: 34
                        color: Theme.gold
                    }
                }
                Text {
                    objectName: "downloadsEmptyTitle"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: DownloadsTexts.noDownloads
                    textFormat: Text.PlainText
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSubtitle
                    font.weight: Font.Bold
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: DownloadsTexts.noDownloadsHint
                    textFormat: Text.PlainText
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                }
            }
        }
    }
}
