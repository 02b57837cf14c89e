#pragma once

#include <QQuickItem>
#include <QString>
#include <QStringList>

namespace tessaro::testing {

// Whether a user reaches the text boxes of a view with real clicks and keys: a click near either end of
// a box's frame, or on an icon inside it, puts what is typed next into that box; in a box of several
// lines Enter adds a line, and Tab and Shift+Tab leave it for the controls after and before it. What
// the check types it takes out again.
struct TextBoxReach {
    // Boxes named here are meant to lie under something else (by objectName).
    QStringList coveredOnPurpose;

    // One line per box and place that fails; empty when every box takes the clicks and keys.
    [[nodiscard]] QStringList problems(QQuickItem *view) const;

    // The editable text inputs of the view on screen, in tree order.
    [[nodiscard]] static QList<QQuickItem *> boxes(QQuickItem *view);
    // The frame a user sees around the input, in scene coordinates: its own background, or the shape
    // a wrapper draws behind it (a field led by an icon).
    [[nodiscard]] static QRectF frameOf(QQuickItem *input);
    // The icons drawn inside that frame, in scene coordinates.
    [[nodiscard]] static QList<QRectF> iconsOf(QQuickItem *input);
};

} // namespace tessaro::testing
