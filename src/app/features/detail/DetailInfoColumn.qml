import QtQuick
import Tessaro

// The header's info column, laid out right to left: title and year, the pills, the plot, the people
// rows and, unless the page is limited, the vote row and the actions.
Column {
    id: info
    objectName: "detailInfo"

    required property DesktopDetailViewState viewState
    property var item: null
    property var detail: null
    property bool limited: false

    // Read anew with each detail.
    readonly property string director: detail ? viewState.infoValue(TitleInfo.Director) : ""
    readonly property string writer: detail ? viewState.infoValue(TitleInfo.Writer) : ""
    readonly property string country: item && item.country ? item.country : ""
    readonly property bool hasYear: item !== null && item.year !== null && item.year !== undefined

    spacing: Theme.spaceM

    Text {
        objectName: "detailTitle"
        width: info.width
        text: info.item ? info.item.title + (info.hasYear ? " " + info.item.year : "") : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        horizontalAlignment: Text.AlignLeft
        color: Theme.white
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontDisplay
        font.weight: Font.Bold
    }

    Text {
        objectName: "detailTitleFa"
        visible: text !== ""
        width: info.width
        text: info.item && info.item.titleFa ? info.item.titleFa : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        color: Theme.heroTitleFa
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontTitleSmall
    }

    Flow {
        objectName: "detailPills"
        width: info.width
        spacing: Theme.spaceXs

        DetailPill {
            objectName: "detailImdbPill"
            visible: info.item !== null && info.item.imdbRating !== null && info.item.imdbRating !== undefined
            highlighted: true
            text: visible ? "IMDb  " + info.viewState.formatRating(info.item.imdbRating)
                            + (info.item.imdbVotes ? "  (" + info.item.imdbVotes + DetailTexts.votesSuffix : "") : ""
        }
        DetailPill {
            visible: text !== ""
            text: info.item && info.item.duration ? info.item.duration : ""
        }
        DetailPill {
            visible: info.hasYear
            text: info.hasYear ? String(info.item.year) : ""
        }
        Repeater {
            model: info.item ? info.item.genres.slice(0, 3) : []
            DetailPill {
                required property string modelData
                text: modelData
            }
        }
    }

    Rectangle { width: info.width; height: 1; color: Theme.divider }

    Text {
        objectName: "detailPlot"
        width: info.width
        text: info.item && info.item.plot && info.item.plot.trim() !== "" ? info.item.plot : DetailTexts.noPlot
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        maximumLineCount: 3
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        color: Theme.heroPlot
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBodyLarge
        lineHeight: 1.4
    }

    Rectangle { width: info.width; height: 1; color: Theme.divider }

    Text {
        objectName: "detailLimitedNote"
        visible: info.limited
        width: info.width
        text: DetailTexts.noPanelDetails
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
    }

    DetailPeopleRow {
        objectName: "detailCastRow"
        visible: info.detail !== null && info.detail.cast.length > 0
        width: info.width
        label: DetailTexts.stars
        names: info.detail ? info.detail.cast.slice(0, 4).map(member => member.name) : []
        onPicked: index => {
            const member = info.detail.cast[index]
            info.viewState.openActor(member.termId, member.name)
        }
    }

    DetailPeopleRow {
        objectName: "detailDirectorRow"
        visible: info.director !== ""
        width: info.width
        label: DetailTexts.director
        names: info.viewState.peopleNames(info.director)
        onPicked: index => info.viewState.openArchive(TitleInfo.Director, names[index])
    }

    DetailPeopleRow {
        objectName: "detailWriterRow"
        visible: info.writer !== ""
        width: info.width
        label: DetailTexts.writer
        names: info.viewState.peopleNames(info.writer)
        onPicked: index => info.viewState.openArchive(TitleInfo.Writer, names[index])
    }

    DetailPeopleRow {
        objectName: "detailCountryRow"
        visible: info.country !== ""
        width: info.width
        label: DetailTexts.country
        // The text as sent, untrimmed.
        names: [info.country]
        onPicked: info.viewState.openArchive(TitleInfo.Country, info.country)
    }

    Rectangle { visible: !info.limited; width: info.width; height: 1; color: Theme.divider }

    DetailVoteRow {
        visible: !info.limited
        width: info.width
        viewState: info.viewState
    }

    Rectangle { visible: !info.limited; width: info.width; height: 1; color: Theme.divider }

    Flow {
        objectName: "detailActions"
        visible: !info.limited
        width: info.width
        spacing: Theme.spaceM

        DetailAction {
            objectName: "detailPlayAction"
            label: info.viewState.series ? DetailTexts.playLastEpisode : DetailTexts.playFilm
            icon: "qrc:/assets/icons/ic_player_play.svg"
            primary: true
            onClicked: info.viewState.series ? info.viewState.playLatestEpisode() : info.viewState.playFilm()
        }
        DetailAction {
            objectName: "detailDownloadAction"
            label: DetailTexts.download
            icon: "qrc:/assets/icons/ic_bottom_download.svg"
            accentBlue: true
            onClicked: info.viewState.showDownloads()
        }
        DetailAction {
            objectName: "detailTrailerAction"
            visible: info.detail !== null && info.detail.trailerPlayUrl !== ""
            label: DetailTexts.playTrailer
            icon: "qrc:/features/detail/icons/ic_video.svg"
            onClicked: info.viewState.playTrailer()
        }
        DetailAction {
            objectName: "detailEpisodesAction"
            visible: info.viewState.series
            label: DetailTexts.showEpisodes
            icon: "qrc:/assets/icons/ic_panel_lists.svg"
            onClicked: info.viewState.showEpisodes()
        }
    }
}
