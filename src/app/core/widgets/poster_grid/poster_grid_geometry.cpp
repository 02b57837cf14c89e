/*
 * Works out columns, tile shape, side inset and reading direction from the window's width. The
 * free functions hold the rules, and the QML singleton only repacks their answer as a map, so C++
 * and QML callers get the same layout.
 */
#include "poster_grid_geometry.h"

#include <algorithm>
#include <cmath>

namespace tessaro {

namespace {

constexpr double kArchiveMinimumWidth = 900;

int columnsFor(double width, double cell, int least, int most)
{
    // With cells of 168 and limits 3 to 8, a width of 1280 gives 7 columns, while 1920 would give
    // 11 and is held at 8.
    return std::clamp(int(std::floor(width / cell)), least, most);
}

} // namespace

double defaultGridPad(double windowWidth)
{
    // The 32 pixel floor holds up to a width of about 914; at 1920 the inset is 67.2.
    return std::max(32.0, 0.035 * windowWidth);
}

PosterGridLayout posterGridLayout(double windowWidth, bool archiveLayout, int columns)
{
    PosterGridLayout layout;
    if (archiveLayout && windowWidth >= kArchiveMinimumWidth) {
        layout.archive = true;
        layout.columns = columnsFor(windowWidth, 190, 3, 7);
        layout.aspect = 0.535;
        layout.leftToRight = true;
        return layout;
    }
    if (columns > 0) {
        // A fixed count keeps the struct's defaults for the rest, so the side inset is 0 here.
        layout.columns = columns;
        return layout;
    }
    layout.columns = columnsFor(windowWidth, 168, 3, 8);
    layout.sidePad = defaultGridPad(windowWidth);
    return layout;
}

QVariantMap PosterGridGeometry::layout(double windowWidth, bool archiveLayout, int columns)
{
    const PosterGridLayout found = posterGridLayout(windowWidth, archiveLayout, columns);
    return {{QStringLiteral("archive"), found.archive},
            {QStringLiteral("columns"), found.columns},
            {QStringLiteral("aspect"), found.aspect},
            {QStringLiteral("sidePad"), found.sidePad},
            {QStringLiteral("leftToRight"), found.leftToRight}};
}

} // namespace tessaro
