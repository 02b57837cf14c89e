/*
 * Picks the tile an arrow key should focus by comparing scene rectangles, not by a declared order.
 * A key press that reaches an item marked as a route is filtered there, and the search starts from
 * the focused item inside it, or from the route itself. The visible, enabled tiles under the
 * nearest route are collected and ranked by direction and distance, and the winner takes the
 * focus. When no tile lies ahead, the route signals the edge instead, and the key is still
 * consumed.
 */
#include "tv_focus_traversal.h"

#include "tv_focusable_state.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tessaro {

namespace {

struct Candidate {
    QQuickItem *item;
    QRectF rect;
};

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(item->boundingRect());
}

bool isVertical(int direction)
{
    return direction == Qt::Key_Up || direction == Qt::Key_Down;
}

// How far the candidate's centre lies beyond the origin's edge in the direction; negative when it does not.
double ahead(const QRectF &origin, const QRectF &candidate, int direction)
{
    // Measured from the origin's edge to the candidate's centre: going right from an origin ending
    // at 200, a tile centred at 250 is 50 ahead, and one centred at 180 is -20, so it is skipped
    // even if part of it reaches past 200.
    const QPointF centre = candidate.center();
    switch (direction) {
    case Qt::Key_Left:
        return origin.left() - centre.x();
    case Qt::Key_Right:
        return centre.x() - origin.right();
    case Qt::Key_Up:
        return origin.top() - centre.y();
    default:
        return centre.y() - origin.bottom();
    }
}

// Whether the candidate overlaps the strip that the origin sweeps when it moves in the direction.
bool inBand(const QRectF &origin, const QRectF &candidate, int direction)
{
    // The comparisons are strict, so a tile that merely touches the edge of the strip is outside
    // it.
    if (isVertical(direction))
        return candidate.left() < origin.right() && candidate.right() > origin.left();
    return candidate.top() < origin.bottom() && candidate.bottom() > origin.top();
}

// Distance between the centres across the direction of travel; it only breaks ties between equal
// primary distances.
double sideways(const QRectF &origin, const QRectF &candidate, int direction)
{
    const QPointF offset = candidate.center() - origin.center();
    return std::abs(isVertical(direction) ? offset.x() : offset.y());
}

// Tiles in the visible, enabled part of the subtree, in tree order.
void collectTiles(QQuickItem *parent, const QQuickItem *from, std::vector<Candidate> &tiles)
{
    for (QQuickItem *child : parent->childItems()) {
        // Skipping here prunes the whole subtree, so nothing below a hidden or disabled item is
        // offered.
        if (!child->isVisible() || !child->isEnabled())
            continue;
        // The starting item and the tiles around it are not targets, but the walk still descends
        // through them, so their other tiles can be reached.
        if (child != from && !child->isAncestorOf(from) && TvFocusableState::of(child))
            tiles.push_back({child, sceneRect(child)});
        collectTiles(child, from, tiles);
    }
}

// A focused container (a route root that took focus itself) is entered from its edge facing away from
// the direction, so the first key brings focus in from that side.
QRectF originRect(const QQuickItem *from, const std::vector<Candidate> &tiles, int direction)
{
    const QRectF rect = sceneRect(from);
    const bool container = std::any_of(tiles.begin(), tiles.end(),
                                       [from](const Candidate &tile) { return from->isAncestorOf(tile.item); });
    if (!container)
        return rect;
    // For a container spanning 0 to 1000, a tile centred at 100 is 900 behind its right edge.
    // Key_Right therefore starts from a zero-width line at the left edge, which puts that tile 100
    // ahead.
    switch (direction) {
    case Qt::Key_Left:
        return QRectF(rect.right(), rect.top(), 0, rect.height());
    case Qt::Key_Right:
        return QRectF(rect.left(), rect.top(), 0, rect.height());
    case Qt::Key_Up:
        return QRectF(rect.left(), rect.bottom(), rect.width(), 0);
    default:
        return QRectF(rect.left(), rect.top(), rect.width(), 0);
    }
}

} // namespace

TvFocusTraversal::TvFocusTraversal(QObject *attachee)
    : QObject(attachee)
    , m_root(qobject_cast<QQuickItem *>(attachee))
{
}

TvFocusTraversal *TvFocusTraversal::qmlAttachedProperties(QObject *attachee)
{
    return new TvFocusTraversal(attachee);
}

void TvFocusTraversal::setRoute(bool route)
{
    if (m_route == route)
        return;
    m_route = route;
    if (m_root) {
        if (route)
            m_root->installEventFilter(this);
        else
            m_root->removeEventFilter(this);
    }
    emit routeChanged();
}

int TvFocusTraversal::direction(const QKeyEvent &event)
{
    // The keypad modifier is tolerated because some platforms set it on ordinary arrow keys; with
    // Shift, Ctrl or another modifier the key is not treated as a movement.
    if (event.modifiers() & ~Qt::KeypadModifier)
        return 0;
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return event.key();
    default:
        return 0;
    }
}

QQuickItem *TvFocusTraversal::routeOf(QQuickItem *item)
{
    for (QQuickItem *ancestor = item; ancestor; ancestor = ancestor->parentItem()) {
        // The attached object is a child of its item, so looking among direct children finds an
        // existing marker without creating one on each ancestor.
        const auto *marker = ancestor->findChild<TvFocusTraversal *>(QString(), Qt::FindDirectChildrenOnly);
        if (marker && marker->isRoute())
            return ancestor;
    }
    // Without a marked ancestor the whole window is searched; an item outside a window yields
    // null, and so no target.
    return item && item->window() ? item->window()->contentItem() : nullptr;
}

QQuickItem *TvFocusTraversal::nearest(QQuickItem *from, int direction)
{
    QQuickItem *route = from ? routeOf(from) : nullptr;
    if (!route)
        return nullptr;
    std::vector<Candidate> tiles;
    collectTiles(route, from, tiles);
    const QRectF origin = originRect(from, tiles, direction);

    // Points into the vector, which must not grow once the comparison starts.
    const Candidate *best = nullptr;
    bool bestInBand = false;
    double bestPrimary = 0;
    double bestSecondary = 0;
    for (const Candidate &tile : tiles) {
        const double distance = ahead(origin, tile.rect, direction);
        if (distance < 0)
            continue;
        // Tiles in the origin's band come first, the closest ahead; then the closest centre overall.
        const bool band = inBand(origin, tile.rect, direction);
        // Going right from a square of 0 to 100, a tile in the band centred at (400, 50) scores
        // 300. One at (150, 160), 80 wide and high, lies outside the band and scores about 149,
        // yet the first wins: band is decided before distance, so the two measures are never
        // weighed against each other.
        const double primary = band ? distance : std::hypot(tile.rect.center().x() - origin.center().x(),
                                                            tile.rect.center().y() - origin.center().y());
        const double secondary = sideways(origin, tile.rect, direction);
        const bool better = !best || (band && !bestInBand)
                            || (band == bestInBand
                                && (primary < bestPrimary || (primary == bestPrimary && secondary < bestSecondary)));
        // A complete tie keeps the earlier tile in tree order.
        if (better) {
            best = &tile;
            bestInBand = band;
            bestPrimary = primary;
            bestSecondary = secondary;
        }
    }
    return best ? best->item : nullptr;
}

bool TvFocusTraversal::move(QQuickItem *from, int direction)
{
    QQuickItem *target = nearest(from, direction);
    if (!target) {
        QQuickItem *route = from ? routeOf(from) : nullptr;
        // The search may have fallen back to the window's content item, which need not carry a
        // marker; then no edge is signalled.
        auto *marker = route ? route->findChild<TvFocusTraversal *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        if (marker && marker->isRoute())
            emit marker->edgeReached(direction);
        return false;
    }
    // This also sets the focus in the enclosing focus scopes, so the target becomes active even
    // inside a scope that did not have it.
    target->forceActiveFocus(Qt::OtherFocusReason);
    return true;
}

bool TvFocusTraversal::eventFilter(QObject *watched, QEvent *event)
{
    // Qt Quick offers a key to the focused item and then up its parents, so an item inside the
    // route that accepts an arrow keeps it from getting here.
    if (watched != m_root || event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const int arrow = direction(*key);
    if (arrow == 0)
        return false;
    QQuickItem *focused = m_root->window() ? m_root->window()->activeFocusItem() : nullptr;
    // With the focus on the route itself or outside it, the search starts from the route, which
    // originRect treats as a container if it holds tiles.
    move(focused && m_root->isAncestorOf(focused) ? focused : m_root.data(), arrow);
    // At an edge the key is consumed too: movement does not leave the route.
    key->accept();
    return true;
}

} // namespace tessaro
