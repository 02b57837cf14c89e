/*
 * Computes the lowest and highest content position of a flickable along one axis from its origin,
 * content size, margins and viewport.
 */
#include "scroll_bounds.h"

#include "quick_properties.h"

#include <QQuickItem>

namespace tessaro {

ScrollBounds scrollBounds(const QQuickItem *flickable, Qt::Orientation orientation)
{
    const bool horizontal = orientation == Qt::Horizontal;
    const double viewport = horizontal ? flickable->width() : flickable->height();
    double contentSize = numberProperty(flickable, horizontal ? "contentWidth" : "contentHeight");
    if (contentSize < 0) // -1: the Flickable's own size
        contentSize = viewport;
    const double origin = numberProperty(flickable, horizontal ? "originX" : "originY");
    // With origin 0, content 1000, viewport 400 and both margins 10, this gives -10 and 610.
    return {origin - numberProperty(flickable, horizontal ? "leftMargin" : "topMargin"),
            origin + contentSize + numberProperty(flickable, horizontal ? "rightMargin" : "bottomMargin") - viewport};
}

} // namespace tessaro
