import QtQuick

AlphaCard {
    BetaCard {}
}
