import QtQuick
import Tessaro

// The TV header band, 340 px: the backdrop darkening to black, the poster at the right edge (it takes
// the focus and does nothing), and the title, the IMDb row, five genres and the wrapping buttons.
Item {
    id: band
    objectName: "tvTopBlock"

    required property TvTopBlockState topState
    required property DesktopDetailViewState viewState
    required property var dims
    readonly property var detail: viewState.detail
    readonly property var item: detail ? detail.item : null
    readonly property bool hasTrailer: detail ? detail.hasTrailer : false
    readonly property bool series: viewState.series

    height: 340
    clip: true

    NetworkImage {
        objectName: "tvBackdrop"
        anchors.fill: parent
        url: band.item && band.item.backdropUrl ? band.item.backdropUrl : ""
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

    TvFocusable {
        id: poster
        objectName: "tvPoster"
        // Mirrored: the reading start, the right edge.
        anchors.left: parent.left
        anchors.leftMargin: Theme.space5xl
        anchors.verticalCenter: parent.verticalCenter
        width: band.dims.posterWidth
        height: Math.min(band.dims.posterHeight, band.height - 32)
        NetworkImage {
            anchors.fill: parent
            url: band.item ? band.item.posterUrl : ""
            errorView: Rectangle { color: Theme.cardFill }
        }
        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.width: poster.active ? 3 : 0
            border.color: Theme.gold
        }
    }

    Column {
        id: info
        anchors.left: poster.right
        anchors.leftMargin: Theme.space4xl
        anchors.right: parent.right
        anchors.rightMargin: Theme.space5xl
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.space3xl
        spacing: Theme.spaceS

        Text {
            objectName: "tvTitle"
            width: parent.width
            text: band.item ? band.item.title : ""
            textFormat: Text.PlainText
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontDisplaySmall
            font.weight: Font.Bold
        }

        Row {
            objectName: "tvImdbRow"
            // Mirrored: from the right edge.
            anchors.left: parent.left
            spacing: Theme.spaceS
            SvgIcon {
                anchors.verticalCenter: parent.verticalCenter
                asset: "qrc:/assets/tv/ic_imdb_logo.svg"
                size: 28
                color: Theme.gold
            }
            Text {
                objectName: "tvRating"
                anchors.verticalCenter: parent.verticalCenter
                text: band.topState.ratingText(band.item ? band.item.imdbRating : null) + "/10"
                textFormat: Text.PlainText
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBodyLarge
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: band.item !== null && band.item.year !== null && band.item.year !== undefined
                text: visible ? String(band.item.year) : ""
                textFormat: Text.PlainText
                color: Theme.white70
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBodyLarge
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: text !== ""
                text: band.item && band.item.duration ? band.item.duration : ""
                textFormat: Text.PlainText
                color: Theme.white70
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBodyLarge
            }
        }

        Flow {
            visible: band.item !== null && band.item.genres.length > 0
            width: parent.width
            spacing: Theme.spaceXs
            Repeater {
                model: band.item ? band.item.genres.slice(0, 5) : []
                Rectangle {
                    required property string modelData
                    width: genreText.implicitWidth + 20
                    height: 28
                    radius: Theme.radiusPill
                    color: Theme.heroPillFill
                    border.width: 1
                    border.color: Theme.heroPillBorder
                    Text {
                        id: genreText
                        anchors.centerIn: parent
                        text: parent.modelData
                        textFormat: Text.PlainText
                        color: Theme.white
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSmall
                    }
                }
            }
        }

        Flow {
            objectName: "tvButtons"
            width: parent.width
            spacing: Theme.spaceM

            TvDetailButton {
                objectName: "tvPlayButton"
                label: DetailTexts.play
                icon: "qrc:/assets/tv/ic_player_play.svg"
                primary: true
                autofocus: true
                onPressed: band.topState.play()
            }
            TvDetailButton {
                objectName: "tvTrailerButton"
                visible: band.hasTrailer
                label: DetailTexts.trailer
                icon: "qrc:/assets/tv/ic_player_play.svg"
                onPressed: band.topState.playTrailer()
            }
            TvDetailButton {
                objectName: "tvEpisodesButton"
                visible: band.series
                label: DetailTexts.episodes
                icon: "qrc:/assets/tv/ic_categories.svg"
                onPressed: band.topState.openEpisodes()
            }
            TvDetailButton {
                objectName: "tvBookmarkButton"
                label: band.viewState.bookmarked ? DetailTexts.bookmarked : DetailTexts.bookmark
                icon: band.viewState.bookmarked ? "qrc:/assets/tv/ic_watchlist_on.svg" : "qrc:/assets/tv/ic_watchlist_off.svg"
                onPressed: band.topState.toggleWatchlist()
            }
        }
    }
}
