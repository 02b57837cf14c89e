import QtQuick
import QtQuick.Controls
import Tessaro

// The archive: the back button when allowed, the filter bar, the title, and the endless grid of
// titles with its paging line.
FocusScope {
    id: screen
    objectName: "desktopArchiveScreen"

    // SearchFilters, or none for the default filters.
    property var initialFilters: null
    property string title
    property bool showBack: false
    readonly property alias archiveState: archiveState
    readonly property var holder: Navigator.navigator
    readonly property bool backShown: showBack && holder !== null && holder.depth > 1

    TvFocusTraversal.route: true

    DesktopArchiveScreenState {
        id: archiveState
        services: AppServices
        initialFilters: screen.initialFilters
        grid: posters.view
    }

    Component.onCompleted: archiveState.start()

    Rectangle {
        anchors.fill: parent
        color: Theme.black
    }

    Column {
        id: top
        width: parent.width

        Item {
            visible: screen.backShown
            width: parent.width
            height: visible ? 52 : 0
            LayoutMirroring.enabled: false

            TvFocusable {
                id: backButton
                objectName: "archiveBack"
                x: 12
                y: 10
                width: backRow.width + 28
                height: 36
                selectHandler: function() { screen.holder.pop() }

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radiusPill
                    color: backButton.active ? Theme.goldWash : "transparent"
                    border.color: backButton.active ? Theme.gold : Theme.white24
                    Row {
                        id: backRow
                        anchors.centerIn: parent
                        spacing: Theme.space2xs
                        SvgIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            asset: "assets/icons/ic_header_back.svg"
                            size: 16
                            color: Theme.white
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: BrowseTexts.back
                            textFormat: Text.PlainText
                            color: Theme.white
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                        }
                    }
                }
            }
        }

        ArchiveFilterBar {
            objectName: "archiveFilterBar"
            width: parent.width
            archiveState: screen.archiveState
            // The labels are measured again whenever they or the page's width change.
            chipScale: {
                archiveState.categoryLabels
                archiveState.filterLabels
                return archiveState.chipScale(screen.width)
            }
            onAdvancedRequested: screen.showAdvanced()
        }

        Text {
            objectName: "archiveTitle"
            visible: screen.title !== ""
            width: parent.width - 40
            x: 20
            height: visible ? implicitHeight + 12 : 0
            text: screen.title
            textFormat: Text.PlainText
            LayoutMirroring.enabled: false
            horizontalAlignment: Text.AlignRight
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitleLarge
            font.weight: Font.Bold
        }
    }

    Item {
        id: body
        anchors.fill: parent
        anchors.topMargin: top.height + Theme.space2xs

        BrandedLoading {
            objectName: "archiveLoading"
            anchors.fill: parent
            visible: archiveState.loading && archiveState.items.count === 0
            label: BrowseTexts.archiveLoading
        }

        TvFocusable {
            id: retryBody
            objectName: "archiveRetry"
            anchors.centerIn: parent
            visible: archiveState.error !== "" && archiveState.items.count === 0
            width: retryText.implicitWidth + 32
            height: retryText.implicitHeight + 20
            selectHandler: function() { archiveState.load(true) }
            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusMedium
                color: retryBody.active ? Theme.goldWash : "transparent"
                border.color: retryBody.active ? Theme.gold : "transparent"
            }
            Text {
                id: retryText
                anchors.centerIn: parent
                text: archiveState.error + "\n" + BrowseTexts.tryAgain
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                color: Theme.gold
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBodyLarge
            }
        }

        TvPosterGrid {
            id: posters
            objectName: "archiveGrid"
            anchors.fill: parent
            anchors.leftMargin: Theme.spaceXs
            anchors.rightMargin: Theme.spaceXs
            visible: !(archiveState.loading && archiveState.items.count === 0)
                     && !(archiveState.error !== "" && archiveState.items.count === 0)
            model: archiveState.items
            archiveLayout: true
            footer: pagingFooter
            navigator: screen.holder
        }

        Connections {
            target: posters.view
            function onContentYChanged() {
                const view = posters.view
                archiveState.onScroll(view.contentHeight - (view.contentY - view.originY) - view.height)
            }
        }
    }

    Component {
        id: pagingFooter
        Item {
            objectName: "archiveFooter"
            width: posters.view.width
            height: archiveState.footer === DesktopArchiveScreenState.NoFooter ? 0 : 56

            Row {
                anchors.centerIn: parent
                spacing: Theme.spaceS
                visible: archiveState.footer === DesktopArchiveScreenState.Loading
                LoadingSpinner {
                    width: 22
                    height: 22
                    stroke: 2.4
                    color: Theme.gold
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: BrowseTexts.loadingMore
                    textFormat: Text.PlainText
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                }
            }
            Text {
                objectName: "archiveAllShown"
                anchors.centerIn: parent
                visible: archiveState.footer === DesktopArchiveScreenState.End
                text: BrowseTexts.allShown
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
            }
            Row {
                anchors.centerIn: parent
                spacing: Theme.spaceM
                visible: archiveState.footer === DesktopArchiveScreenState.Failed
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: archiveState.error
                    textFormat: Text.PlainText
                    color: Theme.errorSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                }
                TvFocusable {
                    id: footerRetry
                    objectName: "footerRetry"
                    width: footerRetryText.implicitWidth + 20
                    height: 32
                    selectHandler: function() { archiveState.retry() }
                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radiusBar
                        color: footerRetry.active ? Theme.goldWash : "transparent"
                    }
                    Text {
                        id: footerRetryText
                        anchors.centerIn: parent
                        text: BrowseTexts.tryAgain
                        textFormat: Text.PlainText
                        color: Theme.gold
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                    }
                }
            }
        }
    }

    Component {
        id: advancedSheet
        ArchiveAdvancedSheet {
            archiveState: screen.archiveState
        }
    }

    // The advanced sheet, made afresh at every opening.
    function showAdvanced() {
        const sheet = advancedSheet.createObject(screen)
        if (sheet)
            sheet.open()
    }
}
