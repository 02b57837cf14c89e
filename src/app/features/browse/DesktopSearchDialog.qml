import QtQuick
import QtQuick.Controls
import Tessaro

// The live search: a field, and the titles found for it in four columns. A chosen title closes the
// dialog first, then opens on the shell's content navigator.
ShellDialog {
    id: dialog
    objectName: "desktopSearchDialog"

    // Whoever opens a chosen title: an object with openDetail(var item).
    property var detailOpener: null
    readonly property alias searchState: searchState

    DesktopSearchDialogState {
        id: searchState
        services: AppServices
        detailOpener: dialog.detailOpener
        onCloseRequested: dialog.close()
    }

    onOpened: field.forceActiveFocus()

    Rectangle {
        objectName: "liveSearchCard"
        width: 760
        height: 620
        radius: Theme.radiusLarge
        color: Theme.surface
        border.color: Theme.divider

        Item {
            id: titleLine
            x: 20
            y: 16
            width: parent.width - 40
            height: 40

            // The dialog's content is mirrored: left here is the right edge on the screen.
            Text {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: BrowseTexts.liveSearchTitle
                textFormat: Text.PlainText
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitleSmall
                font.weight: Font.Bold
            }
            TvFocusable {
                id: closeButton
                objectName: "liveSearchClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                selectHandler: function() { dialog.close() }

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: closeButton.active ? Theme.gold : Theme.headerButtonFill
                    SvgIcon {
                        anchors.centerIn: parent
                        asset: "assets/icons/ic_close.svg"
                        size: 18
                        color: closeButton.active ? Theme.onGoldRail : Theme.white
                    }
                }
            }
        }

        TextField {
            id: field
            objectName: "liveSearchField"
            x: 20
            y: titleLine.y + titleLine.height + 10
            width: parent.width - 40
            height: 46
            focus: true
            color: Theme.white
            placeholderText: BrowseTexts.liveSearchHint
            placeholderTextColor: Theme.placeholderText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBodyLarge
            horizontalAlignment: TextInput.AlignLeft
            rightPadding: Theme.space6xl
            leftPadding: Theme.space6xl
            background: Rectangle {
                radius: Theme.radiusMedium
                color: Theme.black
                border.color: field.activeFocus ? Theme.gold : Theme.outline
            }
            onTextEdited: searchState.onChanged(text)
            Keys.onDownPressed: event => {
                // While a newer search runs, the tiles of the last answer are hidden and take no focus.
                const first = searchState.shown === DesktopSearchDialogState.Results ? grid.view.itemAtIndex(0) : null
                if (first) {
                    first.children[0].forceActiveFocus()
                    event.accepted = true
                }
            }

            SvgIcon {
                anchors.left: parent.left
                anchors.leftMargin: Theme.spaceM
                anchors.verticalCenter: parent.verticalCenter
                asset: "assets/icons/ic_header_search.svg"
                size: 18
                color: Theme.white70
            }
        }

        Item {
            id: body
            x: 20
            y: field.y + field.height + 14
            width: parent.width - 40
            height: parent.height - y - 16

            LoadingSpinner {
                objectName: "liveSearchSpinner"
                anchors.centerIn: parent
                visible: searchState.shown === DesktopSearchDialogState.Spinner
                color: Theme.gold
            }
            Text {
                objectName: "liveSearchMessage"
                anchors.centerIn: parent
                visible: searchState.shown === DesktopSearchDialogState.TooShort
                         || searchState.shown === DesktopSearchDialogState.NoResult
                text: searchState.shown === DesktopSearchDialogState.NoResult ? BrowseTexts.noResult : BrowseTexts.tooShort
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBodyLarge
            }
            TvPosterGrid {
                id: grid
                objectName: "liveSearchResults"
                anchors.fill: parent
                visible: searchState.shown === DesktopSearchDialogState.Results
                model: searchState.results
                columns: 4
                selectAction: item => searchState.choose(item)
            }
        }
    }
}
