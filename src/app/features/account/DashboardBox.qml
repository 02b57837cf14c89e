import QtQuick
import Tessaro

// The dashboard's dark panel: rounded corners and a thin border.
Rectangle {
    radius: Theme.radiusLarge
    color: Theme.cardFill
    border.width: 1
    border.color: Theme.outline
}
