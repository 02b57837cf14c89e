import QtQuick

// Neither a BetaCard in a comment nor "BetaTexts" in a string is a use, nor features/beta/ in a comment.
Item {
    objectName: "BetaCard"

    Image {
        source: "features/alpha/icons/ic_own.svg"
    }
}
