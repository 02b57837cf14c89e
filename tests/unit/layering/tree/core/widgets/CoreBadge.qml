import QtQuick

Text {
    text: BetaTexts.title
}
