import QtQuick
import Tessaro

// One artist's page: the branded loading view, the no-profile view, or the profile (photo, names,
// detail lines, biography) over the grid of works in a box of its own.
FocusScope {
    id: screen
    objectName: "desktopArtistDetailScreen"

    property string termId
    property string name
    readonly property alias artistState: artist

    TvFocusTraversal.route: true

    DesktopArtistDetailScreenState {
        id: artist
        services: AppServices
        termId: screen.termId
        name: screen.name
        grid: works.item ? works.item.gridView : null
        navigator: screen.Navigator.navigator
    }

    Component.onCompleted: artist.start()

    Rectangle {
        anchors.fill: parent
        color: Theme.black
    }

    BrandedLoading {
        objectName: "artistLoading"
        anchors.fill: parent
        visible: artist.view === DesktopArtistDetailScreenState.Loading
        label: PeopleTexts.profileLoading
    }

    Column {
        objectName: "artistNoProfile"
        anchors.centerIn: parent
        visible: artist.view === DesktopArtistDetailScreenState.NoProfile
        spacing: Theme.spaceL
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: PeopleTexts.noProfile
            textFormat: Text.PlainText
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSubtitle
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spaceM
            PeopleTextButton {
                objectName: "artistRetry"
                label: PeopleTexts.tryAgain
                onPressed: artist.load()
            }
            PeopleTextButton {
                objectName: "artistNoProfileArchive"
                label: PeopleTexts.showWorksArchive
                onPressed: artist.openArchive()
            }
        }
    }

    Flickable {
        id: page
        objectName: "artistProfileView"
        anchors.fill: parent
        visible: artist.view === DesktopArtistDetailScreenState.Profile
        contentWidth: width
        contentHeight: column.height + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: 24
            y: 16
            width: page.width - 48
            spacing: Theme.space2xl

            Item {
                width: parent.width
                height: back.height
                LayoutMirroring.enabled: false
                PeopleTextButton {
                    id: back
                    objectName: "artistBack"
                    x: 0
                    outlined: true
                    icon: "assets/icons/ic_header_back.svg"
                    label: PeopleTexts.back
                    onPressed: if (screen.Navigator.navigator) screen.Navigator.navigator.pop()
                }
            }

            Row {
                id: header
                width: parent.width
                spacing: Theme.space3xl

                NetworkImage {
                    objectName: "artistPhoto"
                    width: 180
                    height: 260
                    url: artist.imageUrl
                    errorView: Component {
                        Rectangle {
                            color: Theme.cardFill
                            radius: Theme.radiusMedium
                            SvgIcon {
                                anchors.centerIn: parent
                                asset: "assets/icons/ic_sidebar_user.svg"
                                size: 64
                                color: Theme.white65
                            }
                        }
                    }
                }
                Column {
                    width: header.width - 200
                    spacing: Theme.spaceXs
                    Text {
                        objectName: "artistName"
                        width: parent.width
                        text: artist.profileName
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        // Mirrored to the right, beside the photo, also for a Latin name.
                        horizontalAlignment: Text.AlignLeft
                        color: Theme.white
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontDisplaySmall
                        font.weight: Font.Bold
                    }
                    Text {
                        visible: artist.persianName !== ""
                        width: parent.width
                        text: artist.persianName
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignLeft
                        color: Theme.white78
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontTitleSmall
                    }
                    Repeater {
                        model: artist.detailLines
                        delegate: Text {
                            required property var modelData
                            width: parent.width
                            text: modelData.label + ": " + modelData.value
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignLeft
                            color: Theme.textSecondary
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBodyLarge
                        }
                    }
                }
            }

            Column {
                visible: artist.biography !== ""
                width: parent.width
                spacing: Theme.spaceXs
                Text {
                    objectName: "artistBiographyHeading"
                    width: parent.width
                    text: PeopleTexts.biography
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontTitleLarge
                    font.weight: Font.Bold
                }
                Text {
                    objectName: "artistBiography"
                    width: parent.width
                    text: artist.biography
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    lineHeight: 1.4
                    color: Theme.white78
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBodyLarge
                }
            }

            Item {
                width: parent.width
                height: 40
                // Mirrored anchors: the heading at the right, the button at the left.
                Text {
                    objectName: "artistWorksHeading"
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: parent.left
                    text: PeopleTexts.works
                    textFormat: Text.PlainText
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontTitleLarge
                    font.weight: Font.Bold
                }
                PeopleTextButton {
                    objectName: "artistArchive"
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    label: PeopleTexts.showArchive
                    onPressed: artist.openArchive()
                }
            }

            Loader {
                id: works
                width: parent.width
                height: active ? 560 : 0
                active: artist.works.count > 0
                sourceComponent: Item {
                    readonly property alias gridView: posters.view

                    TvPosterGrid {
                        id: posters
                        objectName: "artistWorks"
                        anchors.fill: parent
                        model: artist.works
                        archiveLayout: true
                        navigator: screen.Navigator.navigator
                    }
                    Connections {
                        target: posters.view
                        function onContentYChanged() { artist.onScroll(posters.view.contentY - posters.view.originY) }
                        function onContentHeightChanged() { artist.gridGeometryChanged() }
                    }
                    ArtistPagingNotice {
                        objectName: "artistWorksNotice"
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: Theme.spaceS
                        visible: artist.notice !== DesktopArtistDetailScreenState.NoNotice
                        loading: artist.notice === DesktopArtistDetailScreenState.PageLoading
                        text: artist.noticeText
                        tapAction: artist.notice === DesktopArtistDetailScreenState.PageFailed || artist.notice === DesktopArtistDetailScreenState.MorePages ? function() { artist.noticeTapped() } : null
                    }
                }
            }

            Text {
                objectName: "artistNoWorks"
                visible: artist.works.count === 0
                width: parent.width
                text: PeopleTexts.noWorks
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.white65
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBodyLarge
            }
        }
    }
}
