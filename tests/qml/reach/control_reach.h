#pragma once

#include <QQuickItem>
#include <QString>
#include <QStringList>

namespace tessaro::testing {

// Whether a user can reach the controls of a view with the mouse: every visible control (a focus
// wrapper or item with a tap handler or a click area, a clickable face, a button, a text input) has a
// size to aim at (a text input: room for what is typed), lies inside the window, and is what a press at
// its centre reaches (a dialog's backdrop: at its corner); a face's press reaches its own handlers or
// the PointerFaces over it that picks that face.
struct ControlReach {
    // Controls named here are meant to lie under something else (by objectName).
    QStringList coveredOnPurpose;

    // One line per control that fails, naming it and why; empty when all are reachable.
    [[nodiscard]] QStringList problems(QQuickItem *view) const;

    // The controls `problems` looks at, in tree order.
    [[nodiscard]] static QList<QQuickItem *> controls(QQuickItem *view);
    // The item's whole rectangle in the scene.
    [[nodiscard]] static QRectF sceneRect(const QQuickItem *item);
    // The part of the item that clipping ancestors and the window leave on screen.
    [[nodiscard]] static QRectF visiblePart(const QQuickItem *item);
    // The item a press at `scenePoint` goes to first, as the window delivers it, or none.
    [[nodiscard]] static QQuickItem *pressTarget(QQuickItem *sceneRoot, QPointF scenePoint);
    // A KeyFace that says it is clickable, whether or not anything takes the pointer for it.
    [[nodiscard]] static bool isClickableFace(const QQuickItem *item);
    // The face that `target`, when it is a PointerFaces, clicks for a press at `scenePoint`, or none.
    [[nodiscard]] static QQuickItem *pickedBy(QQuickItem *target, QPointF scenePoint);
    // The control's objectName, kind and text, and the nearest named ancestors, for a failure line.
    [[nodiscard]] static QString describe(const QQuickItem *item);
};

} // namespace tessaro::testing
