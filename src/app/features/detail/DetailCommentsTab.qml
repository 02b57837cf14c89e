import QtQuick
import QtQuick.Controls
import Tessaro

// The comments tab: the box for a comment or a reply, the sort choice, the held comments and the
// button that appends the next page. Everything it shows lives in the page's state.
Column {
    id: tab
    objectName: "detailCommentsTab"

    required property DesktopDetailViewState viewState
    readonly property alias box: box
    readonly property var sorts: [{key: "new", label: DetailTexts.sortNewest}, {key: "old", label: DetailTexts.sortOldest},
                                  {key: "helpful", label: DetailTexts.sortHelpful}]

    spacing: Theme.spaceL

    LinesBox {
        id: box
        objectName: "commentBox"
        width: parent.width
        height: 120
        // Mirrored: aligned to the right edge.
        horizontalAlignment: TextEdit.AlignLeft
        placeholderText: DetailTexts.commentHint
        placeholderTextColor: Theme.placeholderText
        color: Theme.white
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBodyLarge
        text: tab.viewState.commentText
        onTextChanged: tab.viewState.commentText = text
        background: Rectangle {
            radius: Theme.radiusMedium
            color: Theme.cardFill
            border.width: box.activeFocus ? 2 : 1
            border.color: box.activeFocus ? Theme.gold : Theme.outline
        }
        Connections {
            target: tab.viewState
            function onCommentTextChanged() {
                if (box.text !== tab.viewState.commentText)
                    box.text = tab.viewState.commentText
            }
        }
    }

    DetailTextButton {
        objectName: "sendComment"
        anchors.horizontalCenter: parent.horizontalCenter
        label: DetailTexts.sendComment
        fill: Theme.gold
        labelColor: Theme.onGoldRail
        onClicked: tab.viewState.sendComment()
    }

    Text {
        objectName: "commentNotice"
        visible: tab.viewState.commentNotice !== ""
        width: parent.width
        text: tab.viewState.commentNotice
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.white70
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
    }

    Item {
        width: parent.width
        height: 40

    Row {
        id: header
        // Mirrored: from the right edge.
        anchors.left: parent.left
        height: parent.height
        spacing: Theme.spaceM

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: DetailTexts.comments
            textFormat: Text.PlainText
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSubtitle
            font.weight: Font.Bold
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "⇅"
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLead
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: DetailTexts.sortBy
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
        }
        Repeater {
            model: tab.sorts
            Text {
                required property var modelData
                objectName: "commentSort_" + modelData.key
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.label
                textFormat: Text.PlainText
                color: tab.viewState.commentSort === modelData.key ? Theme.gold : Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                TapHandler {
                    onTapped: tab.viewState.chooseCommentSort(parent.modelData.key)
                }
                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }
        // The rest of the row, after the sort choices.
        Rectangle {
            anchors.left: header.right
            anchors.leftMargin: Theme.spaceM
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: 1
            color: Theme.divider
        }
    }

    LoadingSpinner {
        objectName: "commentsSpinner"
        visible: tab.viewState.commentsLoading && !tab.viewState.commentsHeld
        width: 40
        height: 40
        color: Theme.gold
        anchors.horizontalCenter: parent.horizontalCenter
    }

    PageListView {
        objectName: "commentCards"
        width: parent.width
        visible: count > 0
        spacing: tab.spacing
        model: tab.viewState.commentList

        delegate: DetailCommentCard {
            width: ListView.view.width
            onReply: tab.viewState.replyToComment(commentId, author)
            onRate: vote => tab.viewState.rateComment(commentId, vote)
        }

        PointerFaces {
            anchors.fill: parent
        }
    }

    DetailEmptyText {
        visible: tab.viewState.commentsHeld && tab.viewState.commentList.count === 0 && !tab.viewState.commentsLoading
        text: DetailTexts.noComments
    }

    DetailTextButton {
        objectName: "loadMoreComments"
        visible: tab.viewState.canLoadMoreComments
        anchors.horizontalCenter: parent.horizontalCenter
        label: DetailTexts.loadMore
        onClicked: tab.viewState.loadMoreComments()
    }
}
