import QtQuick
import Tessaro

// The like and dislike pills and the satisfaction line; the pills take no clicks while a vote runs.
// Each pill takes the pointer itself.
Row {
    id: row
    objectName: "detailVoteRow"

    required property DesktopDetailViewState viewState

    spacing: 10
    height: 32

    DetailPill {
        objectName: "detailLikePill"
        text: row.viewState.likesText + DetailTexts.liked
        icon: row.viewState.myVote === "like" ? "qrc:/features/detail/icons/ic_thumb_up_filled.svg"
                                              : "qrc:/features/detail/icons/ic_thumb_up.svg"
        highlighted: row.viewState.myVote === "like"
        clickable: !row.viewState.voting
        onClicked: row.viewState.vote("like")
        KeyFaceHover {}
        KeyFaceTap {}
    }

    DetailPill {
        objectName: "detailDislikePill"
        text: row.viewState.dislikesText + DetailTexts.disliked
        icon: row.viewState.myVote === "dislike" ? "qrc:/features/detail/icons/ic_thumb_down_filled.svg"
                                                 : "qrc:/features/detail/icons/ic_thumb_down.svg"
        highlighted: row.viewState.myVote === "dislike"
        clickable: !row.viewState.voting
        onClicked: row.viewState.vote("dislike")
        KeyFaceHover {}
        KeyFaceTap {}
    }

    Text {
        objectName: "detailSatisfaction"
        visible: text !== ""
        anchors.verticalCenter: parent.verticalCenter
        text: row.viewState.satisfactionText
        textFormat: Text.PlainText
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: 13
    }
}
