import QtQuick
import Tessaro

// The like and dislike pills and the satisfaction line; the pills take no clicks while a vote runs.
Item {
    id: row
    objectName: "detailVoteRow"

    required property DesktopDetailViewState viewState

    implicitWidth: pills.implicitWidth
    height: 32

    Row {
        id: pills
        height: parent.height
        spacing: 10

        DetailPill {
            objectName: "detailLikePill"
            text: row.viewState.likesText + DetailTexts.liked
            icon: row.viewState.myVote === "like" ? "qrc:/features/detail/icons/ic_thumb_up_filled.svg"
                                                  : "qrc:/features/detail/icons/ic_thumb_up.svg"
            highlighted: row.viewState.myVote === "like"
            clickable: !row.viewState.voting
            onClicked: row.viewState.vote("like")
        }

        DetailPill {
            objectName: "detailDislikePill"
            text: row.viewState.dislikesText + DetailTexts.disliked
            icon: row.viewState.myVote === "dislike" ? "qrc:/features/detail/icons/ic_thumb_down_filled.svg"
                                                     : "qrc:/features/detail/icons/ic_thumb_down.svg"
            highlighted: row.viewState.myVote === "dislike"
            clickable: !row.viewState.voting
            onClicked: row.viewState.vote("dislike")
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

    PointerFaces {
        anchors.fill: parent
    }
}
