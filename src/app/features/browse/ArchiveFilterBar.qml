import QtQuick
import QtQuick.Controls
import Tessaro

// The archive's two chip rows, both read from the right and scrolling sideways: the categories, then
// the sort and rating menus, the advanced filter and the clear-all chip. A row wider than the page
// rests with its first chip whole at the right.
Column {
    id: bar

    required property var archiveState
    property real chipScale: 1
    signal advancedRequested()

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    SideRow {
        objectName: "categoryRow"
        width: bar.width
        height: 20 + 36 * bar.chipScale
        layoutDirection: Qt.RightToLeft
        inset: Theme.spaceS
        // theme: literal. The chips of the bar stand 7 apart, between the scale's steps.
        spacing: 7

        ArchivePill {
            objectName: "categoriesChip"
            label: BrowseTexts.categoriesChip
            chipScale: bar.chipScale
            onTapped: bar.advancedRequested()
        }
        ArchivePill {
            objectName: "allChip"
            label: BrowseTexts.allChip
            chipScale: bar.chipScale
            selected: bar.archiveState.allSelected
            onTapped: bar.archiveState.chooseCategory(-1)
        }
        Repeater {
            model: bar.archiveState.categoryChips
            delegate: ArchivePill {
                required property var modelData
                required property int index
                objectName: "categoryChip" + index
                label: modelData.title
                selected: modelData.selected
                chipScale: bar.chipScale
                onTapped: bar.archiveState.chooseCategory(index)
            }
        }
    }

    SideRow {
        objectName: "filterRow"
        width: bar.width
        height: 36 * bar.chipScale + 12
        layoutDirection: Qt.RightToLeft
        inset: Theme.spaceS
        // theme: literal. The chips of the bar stand 7 apart, between the scale's steps.
        spacing: 7

        ArchivePill {
            id: sortChip
            objectName: "sortChip"
            label: bar.archiveState.sortChip
            chipScale: bar.chipScale
            horizontalSpacing: Theme.spaceL
            verticalSpacing: Theme.spaceXs
            onTapped: sortMenu.openBelow(sortChip)
            ToolTip.visible: hovered
            ToolTip.text: BrowseTexts.sortTooltip
            ToolTip.delay: 500
        }
        ArchivePill {
            id: imdbChip
            objectName: "imdbChip"
            label: bar.archiveState.imdbChip
            chipScale: bar.chipScale
            horizontalSpacing: Theme.spaceL
            verticalSpacing: Theme.spaceXs
            onTapped: imdbMenu.openBelow(imdbChip)
            ToolTip.visible: hovered
            ToolTip.text: BrowseTexts.imdbTooltip
            ToolTip.delay: 500
        }
        ArchivePill {
            objectName: "advancedChip"
            label: BrowseTexts.advancedFilter
            accent: true
            chipScale: bar.chipScale
            horizontalSpacing: Theme.spaceL
            verticalSpacing: Theme.spaceXs
            onTapped: bar.advancedRequested()
        }
        ArchivePill {
            objectName: "clearChip"
            label: BrowseTexts.clearAll
            danger: true
            chipScale: bar.chipScale
            horizontalSpacing: Theme.spaceL
            verticalSpacing: Theme.spaceXs
            onTapped: bar.archiveState.clear()
        }
    }

    ArchiveMenu {
        id: sortMenu
        objectName: "sortMenu"
        entries: bar.archiveState.sortChoices
        onChosen: value => bar.archiveState.chooseSort(value)
    }
    ArchiveMenu {
        id: imdbMenu
        objectName: "imdbMenu"
        entries: bar.archiveState.imdbChoices
        onChosen: value => bar.archiveState.chooseMinimumImdb(value)
    }
}
