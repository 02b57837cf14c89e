import QtQuick
import Tessaro

// A plain button of the title page's tabs that takes the pointer itself.
DetailTextFace {
    KeyFaceHover {}
    KeyFaceTap {}
}
