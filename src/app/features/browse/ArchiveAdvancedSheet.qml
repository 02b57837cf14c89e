import QtQuick
import QtQuick.Controls
import Tessaro

// The archive's advanced filters, a sheet from the bottom: film genres, countries and the year and
// rating ranges. The chips and options are read when it opens; the range texts live in the state.
Popup {
    id: sheet

    required property var archiveState
    // Read once, when the sheet is made: options arriving later do not change an open sheet.
    property var genres: []
    property var countries: []

    parent: Overlay.overlay
    width: parent ? parent.width : 0
    height: parent ? parent.height * 0.72 : 0
    x: 0
    y: parent ? parent.height - height : 0
    modal: true
    focus: true
    onAboutToShow: FocusReturn.remember()
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Component.onCompleted: {
        genres = archiveState.genreChips
        countries = archiveState.countryChips
    }

    background: Rectangle {
        color: Theme.surface
        radius: Theme.radiusShell
    }

    onClosed: {
        FocusReturn.giveBack()
        destroy()
    }

    contentItem: Flickable {
        id: scroller
        // Laid out by hand from the right edge, so mirroring stays off.
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        TvFocusTraversal.route: true
        clip: true
        contentWidth: width
        contentHeight: content.height + 40
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            x: 24
            y: 20
            width: scroller.width - 48
            spacing: Theme.spaceM

            Text {
                width: parent.width
                text: BrowseTexts.advancedFilter
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignRight
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitleLarge
                font.weight: Font.Bold
            }

            SheetHeading { text: BrowseTexts.filmGenre }
            Flow {
                width: parent.width
                spacing: Theme.spaceXs
                layoutDirection: Qt.RightToLeft
                Repeater {
                    model: sheet.genres
                    delegate: ArchivePill {
                        required property var modelData
                        required property int index
                        objectName: "genreChip" + index
                        label: modelData.title
                        selected: modelData.selected
                        horizontalSpacing: Theme.spaceL
                        verticalSpacing: Theme.spaceXs
                        onTapped: {
                            sheet.close()
                            sheet.archiveState.chooseGenre(index)
                        }
                    }
                }
            }

            SheetHeading { text: BrowseTexts.country }
            Flow {
                width: parent.width
                spacing: Theme.spaceXs
                layoutDirection: Qt.RightToLeft
                Repeater {
                    model: sheet.countries
                    delegate: ArchivePill {
                        required property var modelData
                        required property int index
                        objectName: "countryChip" + index
                        label: modelData.title
                        selected: modelData.selected
                        horizontalSpacing: Theme.spaceL
                        verticalSpacing: Theme.spaceXs
                        onTapped: {
                            sheet.close()
                            sheet.archiveState.chooseCountry(index)
                        }
                    }
                }
            }

            SheetHeading { text: BrowseTexts.yearRange }
            Row {
                x: parent.width - width
                spacing: Theme.spaceM
                layoutDirection: Qt.RightToLeft
                RangeField {
                    objectName: "fromYearField"
                    label: BrowseTexts.fromYear
                    text: sheet.archiveState.fromYearText
                    onTextEdited: sheet.archiveState.fromYearText = text
                }
                RangeField {
                    objectName: "toYearField"
                    label: BrowseTexts.toYear
                    text: sheet.archiveState.toYearText
                    onTextEdited: sheet.archiveState.toYearText = text
                }
            }

            SheetHeading { text: BrowseTexts.ratingRange }
            Row {
                x: parent.width - width
                spacing: Theme.spaceM
                layoutDirection: Qt.RightToLeft
                RangeField {
                    objectName: "fromRatingField"
                    label: BrowseTexts.fromRating
                    decimal: true
                    text: sheet.archiveState.fromRatingText
                    onTextEdited: sheet.archiveState.fromRatingText = text
                }
                RangeField {
                    objectName: "toRatingField"
                    label: BrowseTexts.toRating
                    decimal: true
                    text: sheet.archiveState.toRatingText
                    onTextEdited: sheet.archiveState.toRatingText = text
                }
            }

            TvFocusable {
                id: apply
                objectName: "applyButton"
                width: parent.width
                height: 48
                selectHandler: function() {
                    if (sheet.archiveState.applyRanges())
                        sheet.close()
                }
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radiusMedium
                    color: Theme.gold
                    border.width: apply.active ? 2 : 0
                    border.color: Theme.white
                    Text {
                        anchors.centerIn: parent
                        text: BrowseTexts.apply
                        textFormat: Text.PlainText
                        color: Theme.onGoldRail
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontLead
                        font.weight: Font.Bold
                    }
                }
            }
        }
    }

    component SheetHeading: Text {
        width: parent ? parent.width : 0
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignRight
        color: Theme.white78
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBodyLarge
        font.weight: Theme.weightDemiBold
    }

    component RangeField: TextField {
        property string label
        property bool decimal: false
        width: 180
        height: 44
        placeholderText: label
        placeholderTextColor: Theme.placeholderText
        color: Theme.white
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBodyLarge
        horizontalAlignment: TextInput.AlignRight
        inputMethodHints: decimal ? Qt.ImhFormattedNumbersOnly : Qt.ImhDigitsOnly
        background: Rectangle {
            radius: Theme.radiusMedium
            color: Theme.black
            border.color: parent.activeFocus ? Theme.gold : Theme.outline
        }
    }
}
