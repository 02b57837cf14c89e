import QtQuick
import QtQuick.Controls
import Tessaro

// A button of the player's error view in the theme's colours: the default style draws a flat
// button's label in the dark window-text colour, unreadable on the black page.
Button {
    font.family: Theme.fontFamily
    palette.windowText: Theme.white
    palette.buttonText: Theme.white
    palette.button: Theme.cardFill
    // A highlighted button: dark label on the accent.
    palette.dark: Theme.gold
    palette.brightText: Theme.black
    palette.mid: Theme.outline
    palette.highlight: Theme.gold
}
