#pragma once

#include <QQuickItem>
#include <QStringList>

namespace tessaro::testing {

// Whether a user who walks a view by keys always sees what has the focus. From the view's focus (its
// first control when it has none), Tab to the end of the focus chain and Shift+Tab back, then each
// arrow until the focus stops moving; after each key, once the views have scrolled, the focused item
// lies inside the window and every clipping view around it (as much of it as fits).
struct FocusWalkReach {
    // One line per key after which the focus lay out of sight, naming the key, the item and where
    // it was; empty when every key left it in view.
    [[nodiscard]] QStringList problems(QQuickItem *view) const;
};

} // namespace tessaro::testing
