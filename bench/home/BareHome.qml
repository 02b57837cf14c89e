import QtQuick

// The bare side: asks for the same home reply, reads each row's titles and posters out of it in
// JavaScript and shows them as plain rows of pictures, each row under its title, with the posters at
// the size the home tab gives them in a 1440 px window.
ListView {
    id: rows

    required property string replyUrl

    spacing: 20
    model: []

    delegate: Column {
        id: row
        required property var modelData
        width: ListView.view.width
        spacing: 16

        Text {
            text: row.modelData.title
            color: "white"
            font.pixelSize: 20
        }

        ListView {
            objectName: "rowList"
            width: row.width
            height: 315
            orientation: ListView.Horizontal
            spacing: 17
            model: row.modelData.posters

            delegate: Item {
                id: card
                required property var modelData
                width: 174
                height: 315

                Image {
                    objectName: "posterPicture"
                    anchors.fill: parent
                    source: card.modelData.poster
                    sourceSize: Qt.size(width, height)
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }
                Text {
                    anchors.bottom: parent.bottom
                    text: card.modelData.title
                    color: "white"
                }
            }
        }
    }

    Component.onCompleted: {
        const request = new XMLHttpRequest()
        request.onreadystatechange = () => {
            if (request.readyState !== XMLHttpRequest.DONE)
                return
            const page = JSON.parse(request.responseText)
            rows.model = page.home_widgets.map(widget => ({
                title: widget.title,
                posters: widget.data.map(item => ({ title: item.title, poster: item.thumbnail }))
            }))
        }
        request.open("GET", rows.replyUrl)
        request.send()
    }
}
