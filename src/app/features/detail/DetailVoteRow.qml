import QtQuick
import Tessaro

// The like and dislike pills and the satisfaction line; the pills take no clicks while a vote runs.
// Each pill takes the pointer itself.
Row {
    id: row
    objectName: "detailVoteRow"

    required property DesktopDetailViewState viewState

    spacing: Theme.spaceS
    height: 32

    DetailPill {
        objectName: "detailLikePill"
        text: row.viewState.likesText + DetailTexts.liked
        icon: row.viewState.myVote === TitleVote.Like ? "qrc:/features/detail/icons/ic_thumb_up_filled.svg"
                                              : "qrc:/features/detail/icons/ic_thumb_up.svg"
        highlighted: row.viewState.myVote === TitleVote.Like
        clickable: !row.viewState.voting
        onClicked: row.viewState.vote(TitleVote.Like)
        KeyFaceHover {}
        KeyFaceTap {}
    }

    DetailPill {
        objectName: "detailDislikePill"
        text: row.viewState.dislikesText + DetailTexts.disliked
        icon: row.viewState.myVote === TitleVote.Dislike ? "qrc:/features/detail/icons/ic_thumb_down_filled.svg"
                                                 : "qrc:/features/detail/icons/ic_thumb_down.svg"
        highlighted: row.viewState.myVote === TitleVote.Dislike
        clickable: !row.viewState.voting
        onClicked: row.viewState.vote(TitleVote.Dislike)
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
        font.pixelSize: Theme.fontSmall
    }
}
