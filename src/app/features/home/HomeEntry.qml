import QtQuick
import Tessaro

// One entry of the home tab's list: the entry's roles, the tab's metrics, whether the rows may make
// cards beyond the screen and where the view ends, for the view the tab loads into it. That view
// reaches them through its parent, cast to this type.
Loader {
    required property int index
    required property int kind
    required property string title
    required property HomeCardModel cards
    required property bool landscape
    required property bool seeAll
    required property string promoText

    property tvHomeDimens dims
    property bool rowsAhead: false
    // The bottom of the tab's view, from the entry's top.
    property real viewBottom: Infinity
}
