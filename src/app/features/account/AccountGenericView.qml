import QtQuick
import QtQuick.Controls
import Tessaro

// The generic layout of the account data page: the heading with "افزودن جدید" where the route files
// something, then the spinner, the retry button, the profile form, the empty text or the rows.
FocusScope {
    id: view
    objectName: "accountGenericView"

    property DesktopAccountDataScreenState pageState
    readonly property int shown: pageState ? pageState.shown : -1

    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: Theme.space3xl

        Item {
            width: parent.width
            height: Math.max(heading.implicitHeight, addNew.visible ? addNew.implicitHeight : 0)

            Text {
                id: heading
                objectName: "accountDataHeading"
                anchors.left: parent.left
                anchors.right: addNew.visible ? addNew.left : parent.right
                anchors.rightMargin: addNew.visible ? Theme.spaceXl : 0
                anchors.verticalCenter: parent.verticalCenter
                text: view.pageState ? view.pageState.title : ""
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
            }
            AccountButton {
                id: addNew
                objectName: "accountDataAddNew"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: view.pageState && view.pageState.canAddNew
                filled: true
                text: AccountDataTexts.t.addNew
                onClicked: view.pageState.createItem()
            }
        }

        LoadingSpinner {
            objectName: "accountDataSpinner"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 36
            height: 36
            visible: view.shown === DesktopAccountDataScreenState.Loading
            color: Theme.gold
        }

        AccountButton {
            objectName: "accountDataRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: view.shown === DesktopAccountDataScreenState.Failed
            focus: visible
            implicitHeight: 72
            // The error and "تلاش دوباره" on two lines of one button.
            text: view.pageState ? view.pageState.error + "\n" + AccountDataTexts.t.retry : ""
            contentItem: Text {
                text: parent.text
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: Theme.gold
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBodyLarge
            }
            onClicked: view.pageState.load()
        }

        AccountProfileForm {
            width: parent.width
            visible: view.shown === DesktopAccountDataScreenState.Profile
            focus: visible
            pageState: view.pageState
        }

        Text {
            objectName: "accountDataEmpty"
            width: parent.width
            visible: view.shown === DesktopAccountDataScreenState.Empty
            text: AccountDataTexts.t.nothing
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            color: Theme.white65
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBodyLarge
        }

        PageListView {
            id: rows
            objectName: "accountDataRows"
            width: parent.width
            spacing: Theme.spaceS
            visible: view.shown === DesktopAccountDataScreenState.Rows
            focus: visible
            model: view.pageState ? view.pageState.rowList : null

            delegate: TvFocusable {
                id: row
                objectName: "accountDataRow" + index
                required property string title
                required property string subtitle
                required property bool action
                required property int index
                width: ListView.view.width
                height: card.height
                focus: index === 0
                ensureVisible: true
                activeFocusOnTab: action
                selectHandler: action ? (() => view.pageState.activateRow(index)) : null

                Rectangle {
                    id: card
                    width: parent.width
                    height: texts.implicitHeight + 32
                    radius: Theme.radiusLarge
                    color: Theme.cardFill
                    border.width: row.active && row.action ? 2 : 1
                    border.color: row.active && row.action ? Theme.gold : Theme.outline

                    Column {
                        id: texts
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: Theme.space2xs

                        Text {
                            width: parent.width
                            text: row.title
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignLeft
                            wrapMode: Text.Wrap
                            color: Theme.white
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontLead
                            font.weight: Font.Bold
                        }
                        Text {
                            objectName: "accountDataRowSubtitle"
                            width: parent.width
                            visible: row.subtitle.length > 0
                            text: row.subtitle
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignLeft
                            wrapMode: Text.Wrap
                            color: Theme.white65
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSmall
                        }
                    }
                }
            }
        }
    }
}
