import QtQuick
import Tessaro

// The search tab: the query line, the on-screen keyboard (rows right to left in both layouts) and the
// results below.
FocusScope {
    id: screen
    objectName: "tvSearchScreen"

    readonly property alias searchState: searchState

    TvFocusTraversal.route: true

    TvSearchScreenState {
        id: searchState
        services: AppServices
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.black
    }

    Column {
        id: top
        x: 28
        y: 20
        width: parent.width - 56
        spacing: Theme.spaceL

        Item {
            width: parent.width
            height: 46

            Text {
                objectName: "searchQuery"
                // The page is mirrored: the query at the reading start, the switch at the other end.
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.right: layoutSwitch.left
                anchors.rightMargin: Theme.spaceM
                text: searchState.query === "" ? BrowseTexts.searchPlaceholder : searchState.query
                textFormat: Text.PlainText
                elide: Text.ElideLeft
                color: searchState.query === "" ? Theme.placeholderText : Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitleLarge
            }
            KeyboardKey {
                id: layoutSwitch
                objectName: "layoutSwitch"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                switchKey: true
                autofocus: true
                label: searchState.persianLayout ? BrowseTexts.toEnglish : BrowseTexts.toPersian
                onPressed: searchState.switchLayout()
            }
        }

        Column {
            objectName: "keyboard"
            anchors.horizontalCenter: parent.horizontalCenter

            Repeater {
                model: searchState.keyRows
                delegate: Row {
                    id: keyRow
                    required property var modelData
                    required property int index
                    anchors.horizontalCenter: parent.horizontalCenter
                    // The first key at the right end, whatever the script.
                    layoutDirection: Qt.RightToLeft
                    LayoutMirroring.enabled: false

                    Repeater {
                        model: keyRow.modelData
                        delegate: KeyboardKey {
                            required property string modelData
                            required property int index
                            objectName: "key_" + keyRow.index + "_" + index
                            label: modelData
                            onPressed: searchState.appendKey(modelData)
                        }
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                layoutDirection: Qt.RightToLeft
                LayoutMirroring.enabled: false

                KeyboardKey {
                    objectName: "spaceKey"
                    wide: true
                    label: BrowseTexts.spaceKey
                    onPressed: searchState.appendKey(" ")
                }
                KeyboardKey {
                    objectName: "backspaceKey"
                    wide: true
                    label: BrowseTexts.backspaceKey
                    onPressed: searchState.backspace()
                }
            }
        }

        Text {
            objectName: "resultsHeading"
            width: parent.width
            text: searchState.loading ? BrowseTexts.searching : BrowseTexts.results
            textFormat: Text.PlainText
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitleSmall
            font.weight: Font.Bold
        }
    }

    TvPosterGrid {
        objectName: "searchResults"
        anchors.fill: parent
        anchors.topMargin: top.y + top.height + Theme.spaceM
        visible: searchState.results.count > 0
        model: searchState.results
        navigator: screen.Navigator.navigator
    }
}
