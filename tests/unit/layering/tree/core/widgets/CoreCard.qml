import QtQuick

// Neither BetaTexts nor features/beta/icons in a comment is a use, nor "BetaCard" in a string.
Item {
    objectName: "BetaCard"
}
