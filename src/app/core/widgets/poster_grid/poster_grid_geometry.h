#pragma once

#include <QObject>
#include <QVariantMap>
#include <qqmlregistration.h>

namespace tessaro {

// How a poster grid lays out its tiles for a window `windowWidth` logical pixels wide.
struct PosterGridLayout {
    bool archive = false;
    int columns = 3;
    // Tile width over tile height.
    double aspect = 40.0 / 69.0;
    // Inset on the left and right.
    double sidePad = 0;
    // The first tile at the top left; otherwise at the top right, as the page reads.
    bool leftToRight = false;
};

// The archive layout holds only when asked for and the window is at least 900 wide; else a fixed
// column count when one is given (0: none); else the default that follows the window.
[[nodiscard]] PosterGridLayout posterGridLayout(double windowWidth, bool archiveLayout, int columns);
// The default grid's side inset.
[[nodiscard]] double defaultGridPad(double windowWidth);

// The grid layout for the views.
class PosterGridGeometry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // {archive, columns, aspect, sidePad, leftToRight}
    Q_INVOKABLE static QVariantMap layout(double windowWidth, bool archiveLayout, int columns);
    Q_INVOKABLE static double gridPad(double windowWidth) { return defaultGridPad(windowWidth); }
};

} // namespace tessaro
