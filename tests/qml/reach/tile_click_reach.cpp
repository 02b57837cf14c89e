/*
 * Points at and clicks the selectable tiles of a view with simulated mouse events, and reports
 * those that do not hover or do not run their action exactly once. problems() collects the tiles
 * first, then takes them one by one: it installs a counting handler, hovers, lets settles() wait
 * for the tile to stop moving, clicks, and puts the tile's own handler back. Tiles are held in
 * QPointers, as hovering or clicking may destroy them.
 */
#include "tile_click_reach.h"

#include "control_reach.h"
#include "core/tv/tv_focusable_state.h"

#include <QJSEngine>
#include <QPointer>
#include <QQuickWindow>
#include <QTest>

namespace tessaro::testing {

namespace {

// Whether the tile stays where it is over a few frames' time, waiting up to a second for it.
bool settles(const QPointer<QQuickItem> &tile)
{
    // Samples the visible rectangle every 20 ms and wants three equal comparisons in a row, about
    // 60 ms of rest; any movement sets the count back to 0. A tile that is destroyed, or comes to
    // rest with nothing visible, gives false.
    QRectF last = tile ? ControlReach::visiblePart(tile) : QRectF();
    for (int still = 0, waited = 0; tile && waited < 1000; waited += 20) {
        QTest::qWait(20);
        // The wait runs the event loop, which may delete the tile, so the pointer is tested again.
        const QRectF now = tile ? ControlReach::visiblePart(tile) : QRectF();
        still = now == last ? still + 1 : 0;
        if (still == 3)
            return !now.isEmpty();
        last = now;
    }
    return false;
}

} // namespace

QStringList TileClickReach::problems(QQuickItem *view) const
{
    QQuickWindow *window = view->window();
    if (!window)
        return {QStringLiteral("the view is in no window")};
    QList<QPointer<QQuickItem>> tiles;
    // The list is complete before the first click, so changes to the item tree cannot disturb this
    // walk.
    for (QQuickItem *control : ControlReach::controls(view)) {
        const TvFocusableState *state = TvFocusableState::of(control);
        if (state && state->selectable() && !coveredOnPurpose.contains(control->objectName()))
            tiles << control;
    }
    QStringList found;
    for (const QPointer<QQuickItem> &tile : tiles) {
        // A click before may have scrolled it away, or a view that changed on hover taken it down.
        TvFocusableState *state = tile ? TvFocusableState::of(tile) : nullptr;
        if (!state || ControlReach::visiblePart(tile).isEmpty())
            continue;
        QJSEngine *engine = qjsEngine(state);
        if (!engine)
            return {QStringLiteral("%1 has no engine").arg(ControlReach::describe(tile))};
        // The outer function binds one tally object and returns the handler that increments it,
        // which gives each tile a counter of its own.
        const QJSValue counting = engine->evaluate(QStringLiteral("(function (tally) { return function () { tally.runs++ } })"));
        QJSValue tally = engine->newObject();
        tally.setProperty(QStringLiteral("runs"), 0);
        const QJSValue action = state->selectHandler();
        state->setSelectHandler(counting.call({tally}));
        QTest::mouseMove(window, ControlReach::visiblePart(tile).center().toPoint());
        // What opens on hover (the rail) may move it, animated: the click waits until it stands still.
        if (!settles(tile))
            continue;
        // Taken again after the wait, because the tile may have moved away from the point first
        // hovered.
        const QPoint centre = ControlReach::visiblePart(tile).center().toPoint();
        QTest::mouseMove(window, centre);
        // Read before the click, which may itself change the hover state.
        const bool hovered = state->hovered();
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
        const int runs = tally.property(QStringLiteral("runs")).toInt();
        // The state is touched only while the tile exists; the count sits in the tally object and
        // can be read either way.
        if (tile)
            state->setSelectHandler(action);
        QStringList wrong;
        if (!hovered)
            wrong << QStringLiteral("the pointer over it does not hover it");
        if (runs != 1)
            wrong << QStringLiteral("a click runs its action %1 times").arg(runs);
        if (!wrong.isEmpty()) {
            QQuickItem *target = ControlReach::pressTarget(window->contentItem(), centre);
            found << QStringLiteral("%1: at (%2, %3), which a press takes to %4, %5")
                         .arg(tile ? ControlReach::describe(tile) : QStringLiteral("(gone)"))
                         .arg(centre.x())
                         .arg(centre.y())
                         .arg(target ? ControlReach::describe(target) : QStringLiteral("nothing"), wrong.join(QStringLiteral("; ")));
        }
    }
    return found;
}

} // namespace tessaro::testing
