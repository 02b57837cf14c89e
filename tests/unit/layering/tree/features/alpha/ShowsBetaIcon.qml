import QtQuick

Image {
    source: "features/beta/icons/ic_star.svg"
}
