import QtQuick
import Tessaro

// The title page below 900 px of window, for remote-style use: the header band with its buttons, the
// people rows, the plot, the cast, one strip per users' list and the related titles, in one column.
// Focus starts on the play button; the arrow keys move through the buttons and the strips.
FocusScope {
    id: layout
    objectName: "tvDetailLayout"

    required property DesktopDetailViewState viewState
    readonly property alias topState: topState
    readonly property var detail: viewState.detail
    readonly property var item: detail ? detail.item : null
    readonly property var dims: TvHomeDimens.from(Qt.size(Window.width > 0 ? Window.width : width,
                                                          Window.height > 0 ? Window.height : height),
                                                  Screen.devicePixelRatio)

    TvFocusTraversal.route: true

    TvTopBlockState {
        id: topState
        services: AppServices
        page: layout.viewState
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.black
    }

    Flickable {
        id: scroll
        objectName: "tvDetailScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: scroll.width
            spacing: Theme.space3xl

            TvDetailTopBlock {
                width: parent.width
                topState: topState
                viewState: layout.viewState
                dims: layout.dims
            }

            Column {
                objectName: "tvInfoRows"
                visible: layout.viewState.tvInfoRows.length > 0
                x: 32
                width: parent.width - 64
                spacing: Theme.space2xs
                Repeater {
                    model: layout.viewState.tvInfoRows
                    Text {
                        required property int index
                        required property var modelData
                        objectName: "tvInfoRow" + index
                        width: parent.width
                        text: modelData.label + " " + modelData.value
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignLeft
                        color: Theme.white70
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBodyLarge
                    }
                }
            }

            Text {
                objectName: "tvPlot"
                visible: text !== ""
                x: 32
                width: parent.width - 64
                text: layout.item && layout.item.plot ? layout.item.plot : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                color: Theme.heroPlot
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontLead
            }

            Column {
                visible: layout.detail !== null && layout.detail.cast.length > 0
                x: 32
                width: parent.width - 64
                spacing: Theme.spaceM
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: DetailTexts.cast
                    textFormat: Text.PlainText
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontTitleLarge
                    font.weight: Font.Bold
                }
                SideList {
                    objectName: "tvCastStrip"
                    width: parent.width
                    height: 160
                    spacing: Theme.spaceM
                    model: layout.detail ? layout.detail.cast : []
                    delegate: DetailCastCard {
                        required property int index
                        required property var modelData
                        objectName: "tvCastItem" + index
                        member: modelData
                        onPicked: topState.openCast(modelData.name)
                    }
                }
            }

            Repeater {
                model: layout.detail ? layout.detail.relatedLists : []
                TvPosterStrip {
                    required property int index
                    required property var modelData
                    objectName: "tvUserListRow" + index
                    x: 32
                    width: column.width - 64
                    title: modelData.title
                    posters: modelData.posters
                    tileWidth: layout.dims.posterWidth
                    tileHeight: layout.dims.posterHeight
                    onPicked: topState.openUserList(modelData.id, modelData.title)
                }
            }

            TvPosterStrip {
                objectName: "tvRelatedRow"
                readonly property var titles: layout.detail ? layout.detail.related : []
                x: 32
                width: column.width - 64
                title: DetailTexts.relatedTitles
                posters: titles.map(title => title.posterUrl)
                tileWidth: layout.dims.posterWidth
                tileHeight: layout.dims.posterHeight
                onPicked: index => topState.openRelated(titles[index].id)
            }
        }
    }
}
