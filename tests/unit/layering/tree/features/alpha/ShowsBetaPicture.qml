import QtQuick

BetaPicture {}
