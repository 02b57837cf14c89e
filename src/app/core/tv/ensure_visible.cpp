#include "ensure_visible.h"

#include "quick_properties.h"
#include "scroll_bounds.h"

#include <QPropertyAnimation>
#include <QQuickItem>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tessaro {

namespace {

constexpr auto kAnimationName = "tessaroEnsureVisible";

struct Axis {
    const char *position; // contentX or contentY
    Qt::Orientation orientation;
};

constexpr Axis kHorizontal{"contentX", Qt::Horizontal};
constexpr Axis kVertical{"contentY", Qt::Vertical};

bool isRightToLeft(const QQuickItem *flickable)
{
    // Only the item views mirror their content; a plain Flickable has no such property.
    const QVariant direction = flickable->property("effectiveLayoutDirection");
    return direction.isValid() && direction.toInt() == Qt::RightToLeft;
}

// The content position that puts [start, start + extent) at `alignment` of the viewport, clamped.
// Content shorter than the viewport stays where it rests: at the far end when `fromEnd`.
double targetPosition(const QQuickItem *flickable, const Axis &axis, double viewport, double start, double extent,
                      double alignment, bool fromEnd)
{
    const auto [low, high] = scrollBounds(flickable, axis.orientation);
    if (high < low)
        return fromEnd ? high : low;
    return std::clamp(start - (viewport - extent) * alignment, low, high);
}

// The content position nearest to the current one that shows [start, start + extent) with `margin`
// around it, clamped; an extent larger than the viewport shows its reading start.
double nearestShowingPosition(const QQuickItem *flickable, const Axis &axis, double viewport, double start, double extent,
                              double margin, bool rightToLeft)
{
    const double current = numberProperty(flickable, axis.position);
    const double before = start - margin;
    const double after = start + extent + margin;
    double wanted = current;
    if (after - before > viewport)
        wanted = rightToLeft ? after - viewport : before;
    else if (before < current)
        wanted = before;
    else if (after > current + viewport)
        wanted = after - viewport;
    // The same clamp as an aligned target; an alignment of 0 leaves the wanted position as it is.
    return targetPosition(flickable, axis, viewport, wanted, 0, 0, rightToLeft);
}

void animateTo(QQuickItem *flickable, const char *property, double target, int durationMs)
{
    for (auto *running : flickable->findChildren<QPropertyAnimation *>(QString::fromLatin1(kAnimationName),
                                                                       Qt::FindDirectChildrenOnly)) {
        if (running->propertyName() == property) {
            running->stop();
            delete running;
        }
    }
    const double current = numberProperty(flickable, property);
    if (std::abs(target - current) < 1e-6)
        return;
    auto *animation = new QPropertyAnimation(flickable, property, flickable);
    animation->setObjectName(QString::fromLatin1(kAnimationName));
    animation->setDuration(durationMs);
    animation->setEasingCurve(QEasingCurve::OutQuad);
    animation->setStartValue(current);
    animation->setEndValue(target);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

namespace {

// Moves each interactive Flickable around `item`, innermost first, to the position `target` answers
// for the item's rectangle in its content, as the inner moves will have left it.
template <class Target>
void scrollAround(QQuickItem *item, int durationMs, const Target &target)
{
    if (!item)
        return;
    // How far the item will have moved once the inner Flickables are done, in scene units.
    QPointF pendingShift;
    for (QQuickItem *ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        // A view that does not scroll itself (a long list inside a page) follows the page around it.
        if (!isFlickable(ancestor) || !ancestor->property("interactive").toBool())
            continue;
        auto *content = ancestor->property("contentItem").value<QQuickItem *>();
        if (!content)
            continue;
        // The item's own box: a text box's bounding rectangle is only its text.
        const QRectF rect = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height())).translated(pendingShift);
        const auto [x, y] = target(ancestor, rect);
        pendingShift -= QPointF(x - numberProperty(ancestor, kHorizontal.position), y - numberProperty(ancestor, kVertical.position));
        animateTo(ancestor, kHorizontal.position, x, durationMs);
        animateTo(ancestor, kVertical.position, y, durationMs);
    }
}

} // namespace

void ensureVisible(QQuickItem *item, double alignment, int durationMs)
{
    scrollAround(item, durationMs, [alignment](const QQuickItem *flickable, const QRectF &rect) {
        // A right-to-left list rests with its content at the right edge.
        const bool rightToLeft = isRightToLeft(flickable);
        const double horizontalAlignment = rightToLeft ? 1 - alignment : alignment;
        return std::pair{targetPosition(flickable, kHorizontal, flickable->width(), rect.x(), rect.width(), horizontalAlignment, rightToLeft),
                         targetPosition(flickable, kVertical, flickable->height(), rect.y(), rect.height(), alignment, false)};
    });
}

void bringIntoView(QQuickItem *item, double margin, int durationMs)
{
    scrollAround(item, durationMs, [margin](const QQuickItem *flickable, const QRectF &rect) {
        const bool rightToLeft = isRightToLeft(flickable);
        return std::pair{nearestShowingPosition(flickable, kHorizontal, flickable->width(), rect.x(), rect.width(), margin, rightToLeft),
                         nearestShowingPosition(flickable, kVertical, flickable->height(), rect.y(), rect.height(), margin, false)};
    });
}

} // namespace tessaro
