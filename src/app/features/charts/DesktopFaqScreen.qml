import QtQuick
import Tessaro

// The frequently asked questions: the title and the back button over one card per question, each
// expanding to its answer. The dialog asked for them; this page only shows the outcome.
FocusScope {
    id: screen
    objectName: "desktopFaqScreen"

    // The PendingResult of the questions, each {question, answer}.
    property var faqs: null
    readonly property int status: faqs ? faqs.status : PendingResult.Pending
    readonly property var entries: faqs && faqs.status === PendingResult.Ready ? faqs.value : []

    TvFocusTraversal.route: true

    Component.onCompleted: if (faqs) faqs.adopt(screen)

    Rectangle {
        anchors.fill: parent
        color: Theme.black
    }

    Item {
        id: header
        x: 24
        y: 18
        width: parent.width - 48
        height: 48

        Text {
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            LayoutMirroring.enabled: false
            text: ChartsTexts.faqTitle
            textFormat: Text.PlainText
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
        }
        ChartOutlinedButton {
            objectName: "faqBack"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            LayoutMirroring.enabled: false
            icon: "assets/icons/ic_header_back.svg"
            label: ChartsTexts.back
            onPressed: if (screen.Navigator.navigator) screen.Navigator.navigator.pop()
        }
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: header.y + header.height + Theme.spaceXl

        LoadingSpinner {
            objectName: "faqSpinner"
            anchors.centerIn: parent
            visible: screen.status === PendingResult.Pending
        }
        Text {
            objectName: "faqMessage"
            anchors.centerIn: parent
            visible: screen.status === PendingResult.Failed || screen.status === PendingResult.Empty
            text: screen.status === PendingResult.Failed ? ChartsTexts.faqFailed : ChartsTexts.noQuestions
            textFormat: Text.PlainText
            color: Theme.white65
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBodyLarge
        }

        ListView {
            id: list
            objectName: "faqList"
            x: 24
            width: parent.width - 48
            height: parent.height
            visible: screen.status === PendingResult.Ready
            spacing: Theme.spaceS
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: screen.entries
            delegate: TvFocusable {
                id: row
                required property var modelData
                required property int index
                property bool expanded: false
                objectName: "faqRow" + index
                width: list.width
                height: body.height + 28
                autofocus: index === 0
                ensureVisible: true
                selectHandler: function() { row.expanded = !row.expanded }

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radiusLarge
                    color: Theme.cardFill
                    border.color: row.active ? Theme.gold : Theme.outline
                }
                Column {
                    id: body
                    x: 16
                    y: 14
                    width: parent.width - 32
                    spacing: Theme.spaceS
                    Text {
                        objectName: "faqQuestion"
                        width: parent.width
                        text: row.modelData.question
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignRight
                        LayoutMirroring.enabled: false
                        color: Theme.white
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontLead
                        font.weight: Font.Bold
                    }
                    Text {
                        objectName: "faqAnswer"
                        visible: row.expanded
                        width: parent.width
                        text: row.modelData.answer
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignRight
                        LayoutMirroring.enabled: false
                        color: Theme.white78
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBodyLarge
                    }
                }
            }
        }
    }
}
