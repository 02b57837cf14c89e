#pragma once

#include <Qt>

class QQuickItem;

namespace tessaro {

// The content positions a Flickable can rest at along one axis: `low` shows the content's start, `high`
// its end, margins included. `high` lies below `low` when the content is shorter than the viewport.
struct ScrollBounds {
    double low = 0;
    double high = 0;
};

[[nodiscard]] ScrollBounds scrollBounds(const QQuickItem *flickable, Qt::Orientation orientation);

} // namespace tessaro
