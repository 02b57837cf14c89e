import QtQuick

Image {
    source: "qrc:/features/beta/icons/ic_star.svg"
}
