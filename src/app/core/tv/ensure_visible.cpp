#include "ensure_visible.h"

#include "quick_properties.h"

#include <QPropertyAnimation>
#include <QQuickItem>

#include <algorithm>
#include <cmath>

namespace tessaro {

namespace {

constexpr auto kAnimationName = "tessaroEnsureVisible";

struct Axis {
    const char *position; // contentX or contentY
    const char *origin;
    const char *contentSize;
    const char *leadingMargin;
    const char *trailingMargin;
};

constexpr Axis kHorizontal{"contentX", "originX", "contentWidth", "leftMargin", "rightMargin"};
constexpr Axis kVertical{"contentY", "originY", "contentHeight", "topMargin", "bottomMargin"};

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
    double contentSize = numberProperty(flickable, axis.contentSize);
    if (contentSize < 0) // -1: the Flickable's own size
        contentSize = viewport;
    const double low = numberProperty(flickable, axis.origin) - numberProperty(flickable, axis.leadingMargin);
    const double high = numberProperty(flickable, axis.origin) + contentSize + numberProperty(flickable, axis.trailingMargin) - viewport;
    if (high < low)
        return fromEnd ? high : low;
    return std::clamp(start - (viewport - extent) * alignment, low, high);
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

void ensureVisible(QQuickItem *item, double alignment, int durationMs)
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
        const QRectF rect = item->mapRectToItem(content, item->boundingRect()).translated(pendingShift);

        const double viewportWidth = ancestor->width();
        // A right-to-left list rests with its content at the right edge.
        const bool rightToLeft = isRightToLeft(ancestor);
        const double horizontalAlignment = rightToLeft ? 1 - alignment : alignment;
        const double x = targetPosition(ancestor, kHorizontal, viewportWidth, rect.x(), rect.width(),
                                        horizontalAlignment, rightToLeft);
        const double y = targetPosition(ancestor, kVertical, ancestor->height(), rect.y(), rect.height(), alignment,
                                        false);
        pendingShift -= QPointF(x - numberProperty(ancestor, kHorizontal.position), y - numberProperty(ancestor, kVertical.position));
        animateTo(ancestor, kHorizontal.position, x, durationMs);
        animateTo(ancestor, kVertical.position, y, durationMs);
    }
}

} // namespace tessaro
