#pragma once

#include <QQuickItem>
#include <QStringList>

namespace tessaro::testing {

// Whether a user's pointer works each focus wrapper with an action (TvFocusable) of a view: the
// pointer over its centre hovers it, and a real click there runs its action once. The action is
// swapped for a counter meanwhile, so the view stays as it is.
struct TileClickReach {
    // Tiles named here are meant to lie under something else (by objectName).
    QStringList coveredOnPurpose;

    // One line per tile that fails; empty when every tile on screen hovers and takes the click.
    [[nodiscard]] QStringList problems(QQuickItem *view) const;
};

} // namespace tessaro::testing
