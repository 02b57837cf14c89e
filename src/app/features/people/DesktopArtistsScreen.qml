import QtQuick
import QtQuick.Controls
import Tessaro

// The artists directory: the filter bar (left to right: gender, profession, search) over the endless
// grid of artists and its notice.
FocusScope {
    id: screen
    objectName: "desktopArtistsScreen"

    readonly property alias artistsState: artists
    readonly property alias grid: gridView

    TvFocusTraversal.route: true

    DesktopArtistsScreenState {
        id: artists
        services: AppServices
        grid: gridView
        navigator: screen.Navigator.navigator
    }

    Component.onCompleted: artists.start()

    Rectangle {
        anchors.fill: parent
        color: Theme.black
    }

    Rectangle {
        id: bar
        objectName: "artistFilterBar"
        x: 16
        y: 14
        width: parent.width - 32
        height: 50
        radius: Theme.radiusMedium
        color: Theme.cardFill
        border.color: Theme.outline

        Row {
            anchors.fill: parent
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true

            ArtistFilterButton {
                objectName: "genderFilter"
                label: artists.genderLabel
                onPressed: artists.showFilter(DesktopArtistsScreenState.GenderFilter)
            }
            Rectangle { width: 1; height: parent.height - 20; y: 10; color: Theme.outline }
            ArtistFilterButton {
                objectName: "careerFilter"
                label: artists.careerLabel
                onPressed: artists.showFilter(DesktopArtistsScreenState.CareerFilter)
            }
            Rectangle { width: 1; height: parent.height - 20; y: 10; color: Theme.outline }
            TextField {
                id: search
                objectName: "artistSearchField"
                width: bar.width - 2 * 108 - 2
                height: parent.height
                color: Theme.white
                placeholderText: PeopleTexts.searchHint
                placeholderTextColor: Theme.placeholderText
                horizontalAlignment: TextInput.AlignRight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBodyLarge
                leftPadding: Theme.spaceXl
                rightPadding: Theme.spaceXl
                background: Rectangle {
                    color: "transparent"
                    radius: Theme.radiusMedium
                    border.color: search.activeFocus ? Theme.gold : "transparent"
                }
                onTextEdited: artists.searchText = text
                Keys.onDownPressed: event => {
                    const first = gridView.itemAtIndex(0)
                    if (first)
                        first.children[0].forceActiveFocus()
                    else
                        event.accepted = false
                }
            }
        }
    }

    Item {
        id: body
        anchors.fill: parent
        anchors.topMargin: bar.y + bar.height + Theme.spaceM

        ArtistPagingNotice {
            objectName: "artistsCentredNotice"
            anchors.centerIn: parent
            visible: artists.content !== DesktopArtistsScreenState.Grid
            loading: artists.content === DesktopArtistsScreenState.Loading
            text: artists.content === DesktopArtistsScreenState.Failed ? artists.error : artists.noticeText
            tapAction: artists.content === DesktopArtistsScreenState.Failed ? function() { artists.load(true) } : null
        }

        GridView {
            id: gridView
            objectName: "artistsGrid"
            readonly property int columns: artists.tileColumns(width)
            x: 11
            width: parent.width - 22
            height: parent.height
            visible: artists.content === DesktopArtistsScreenState.Grid
            clip: true
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            layoutDirection: Qt.LeftToRight
            cellWidth: Math.floor(width / columns)
            cellHeight: 218 + 10
            boundsBehavior: Flickable.StopAtBounds
            model: artists.entries
            footer: Item { width: 1; height: 80 }
            onContentYChanged: artists.onScroll(contentY - originY)
            onContentHeightChanged: artists.gridGeometryChanged()
            onHeightChanged: artists.gridGeometryChanged()

            delegate: Item {
                id: cell
                required property int index
                required property string englishName
                required property string persianName
                required property string profession
                required property string imageUrl
                width: gridView.cellWidth
                height: gridView.cellHeight

                ArtistTile {
                    objectName: "artistTile" + cell.index
                    x: 5
                    y: 5
                    width: cell.width - 10
                    height: 218
                    englishName: cell.englishName
                    persianName: cell.persianName
                    profession: cell.profession
                    imageUrl: cell.imageUrl
                    onChosen: artists.openArtist(cell.index)
                }
            }
        }

        ArtistPagingNotice {
            objectName: "artistsNotice"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.space2xl
            visible: artists.notice !== DesktopArtistsScreenState.NoNotice
            loading: artists.notice === DesktopArtistsScreenState.PageLoading
            text: artists.noticeText
            tapAction: artists.notice === DesktopArtistsScreenState.PageFailed || artists.notice === DesktopArtistsScreenState.MorePages ? function() { artists.noticeTapped() } : null
        }
    }
}
