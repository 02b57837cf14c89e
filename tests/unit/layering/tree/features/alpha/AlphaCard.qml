import QtQuick

// Neither a BetaCard in a comment nor "BetaTexts" in a string is a use.
Item {
    objectName: "BetaCard"
}
