#include "list_scroll.h"

#include "core/tv/quick_properties.h"

#include <QQuickItem>

#include <algorithm>

namespace tessaro::home {

namespace {

bool isRightToLeft(const QQuickItem *list)
{
    const QVariant direction = list->property("effectiveLayoutDirection");
    return direction.isValid() && direction.toInt() == Qt::RightToLeft;
}

// The content position at the list's reading start, and how far it can scroll from there. A
// right-to-left list starts with the right edge of its content (and its right margin) at the right edge
// of the view.
void bounds(const QQuickItem *list, double &start, double &maxOffset)
{
    const double leftMargin = numberProperty(list, "leftMargin");
    const double rightMargin = numberProperty(list, "rightMargin");
    const double content = numberProperty(list, "contentWidth");
    maxOffset = std::max(0.0, content + leftMargin + rightMargin - list->width());
    start = isRightToLeft(list) ? numberProperty(list, "originX") + content + rightMargin - list->width()
                                : numberProperty(list, "originX") - leftMargin;
}

} // namespace

bool readListScroll(const QQuickItem *list, ListScroll &scroll)
{
    if (!isFlickable(list))
        return false;
    double start = 0;
    bounds(list, start, scroll.maxOffset);
    const double x = numberProperty(list, "contentX");
    scroll.offset = isRightToLeft(list) ? start - x : x - start;
    scroll.extent = list->width();
    return true;
}

double contentXForOffset(const QQuickItem *list, double offset)
{
    double start = 0;
    double maxOffset = 0;
    bounds(list, start, maxOffset);
    return isRightToLeft(list) ? start - offset : start + offset;
}

QQuickItem *enclosingList(const QQuickItem *item)
{
    for (QQuickItem *ancestor = item ? item->parentItem() : nullptr; ancestor; ancestor = ancestor->parentItem()) {
        if (isFlickable(ancestor))
            return ancestor;
    }
    return nullptr;
}

bool canPageBack(const ListScroll &scroll)
{
    return scroll.offset > 2;
}

bool canPageForward(const ListScroll &scroll)
{
    return scroll.offset < scroll.maxOffset - 2;
}

double pageTarget(const ListScroll &scroll, int direction)
{
    return std::clamp(scroll.offset + direction * 0.85 * scroll.extent, 0.0, std::max(0.0, scroll.maxOffset));
}

} // namespace tessaro::home
