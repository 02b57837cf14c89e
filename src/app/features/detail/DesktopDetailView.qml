import QtQuick
import QtQuick.Controls
import Tessaro

// The wide title page: one scrolling column of the header band (backdrop, info column, poster,
// bookmark), the tab bar and the selected tab's body. A limited page shows the band with a note and
// nothing that needs the full detail.
Item {
    id: view
    objectName: "desktopDetailView"

    required property DesktopDetailViewState viewState
    property bool limited: false

    readonly property var detail: viewState.detail
    readonly property var item: detail ? detail.item : null
    readonly property real posterWidth: viewState.posterWidth(width)
    // Also follows the title and whether it is a series, which the call reads.
    readonly property real headerHeight: {
        viewState.detail
        viewState.series
        return viewState.headerHeight(width)
    }
    readonly property alias scroll: scroll

    Component {
        id: downloadsTab
        DetailDownloadBox { topPadding: Theme.space3xl; viewState: view.viewState }
    }
    Component {
        id: relatedTab
        DetailRelatedTab { viewState: view.viewState }
    }
    Component {
        id: moreInfoTab
        DetailMoreInfoTab { topPadding: Theme.space3xl; viewState: view.viewState }
    }
    Component {
        id: userListsTab
        DetailUserListsTab { viewState: view.viewState }
    }
    Component {
        id: commentsTab
        DetailCommentsTab { topPadding: Theme.space3xl; viewState: view.viewState }
    }

    Connections {
        target: view.viewState
        // A reply was chosen: the box comes into view in 300 ms and then takes the keys.
        function onCommentBoxWanted() {
            const box = tabBody.item && tabBody.item.box ? tabBody.item.box : null
            if (!box)
                return
            const top = box.mapToItem(page, 0, 0).y
            replyScroll.to = Math.max(0, Math.min(scroll.contentHeight - scroll.height, top - 80))
            replyScroll.restart()
            box.forceActiveFocus()
        }
        function onScrollToDownloads(offset) {
            Qt.callLater(() => {
                scrollAnimation.to = Math.min(Math.max(0, scroll.contentHeight - scroll.height), offset)
                scrollAnimation.restart()
            })
        }
    }

    Flickable {
        id: scroll
        objectName: "detailScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: page.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        NumberAnimation {
            id: replyScroll
            target: scroll
            property: "contentY"
            duration: 300
            easing.type: Easing.OutCubic
        }

        NumberAnimation {
            id: scrollAnimation
            target: scroll
            property: "contentY"
            duration: 350
            easing.type: Easing.OutCubic
        }

        Column {
            id: page
            width: scroll.width

            Item {
                id: band
                objectName: "detailHeader"
                width: parent.width
                height: view.headerHeight
                clip: true

                NetworkImage {
                    objectName: "detailBackdrop"
                    anchors.fill: parent
                    url: view.item && view.item.backdropUrl ? view.item.backdropUrl : ""
                    placeholder: Item {}
                    errorView: Item {}
                }

                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: Theme.heroScrim15 }
                        GradientStop { position: 0.6; color: Theme.heroScrim65 }
                        GradientStop { position: 1.0; color: Theme.black }
                    }
                }

                DetailIconButton {
                    objectName: "detailBookmark"
                    visible: !view.limited
                    // The top left corner whatever the mirroring.
                    x: 24
                    y: 24
                    icon: view.viewState.bookmarked ? "qrc:/assets/tv/ic_watchlist_on.svg"
                                                    : "qrc:/assets/tv/ic_watchlist_off.svg"
                    onClicked: view.viewState.toggleBookmark()
                }

                Row {
                    id: bandRow
                    anchors.fill: parent
                    // theme: literal. Below the bookmark button: its 24 from the top, its 44 and a gap of 20.
                    anchors.topMargin: 88
                    anchors.leftMargin: Theme.space7xl
                    anchors.rightMargin: Theme.space7xl
                    spacing: Theme.space5xl

                    NetworkImage {
                        objectName: "detailPoster"
                        width: view.posterWidth
                        height: view.posterWidth * 1.49
                        url: view.item ? view.item.posterUrl : ""
                        errorView: Rectangle { color: Theme.cardFill }
                    }

                    DetailInfoColumn {
                        width: bandRow.width - view.posterWidth - bandRow.spacing
                        viewState: view.viewState
                        item: view.item
                        detail: view.detail
                        limited: view.limited
                    }
                }
            }

            DetailTabBar {
                visible: !view.limited
                x: 48
                width: parent.width - 96
                selected: view.viewState.selectedTab
                onPicked: index => view.viewState.selectTab(index)
            }

            // The selected tab's body, drawn anew from the page's state whenever it is selected.
            Loader {
                id: tabBody
                objectName: "detailTabBody"
                visible: !view.limited
                active: !view.limited
                x: 48
                width: parent.width - 96
                height: item ? item.implicitHeight + 48 : 0
                sourceComponent: [downloadsTab, relatedTab, moreInfoTab, userListsTab, commentsTab][view.viewState.selectedTab]
            }
        }
    }
}
