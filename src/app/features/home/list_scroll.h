#pragma once

class QQuickItem;

namespace tessaro::home {

// Where a horizontal list (a Flickable) stands, measured from its reading start: the right end of a
// right-to-left list, the left end otherwise.
struct ListScroll {
    double offset = 0;    // how far it has scrolled from its start
    double maxOffset = 0; // the largest offset
    double extent = 0;    // the visible width
};

// The list's position, or none for an item that is no Flickable.
[[nodiscard]] bool readListScroll(const QQuickItem *list, ListScroll &scroll);
// The content position that puts the list at `offset` from its start.
[[nodiscard]] double contentXForOffset(const QQuickItem *list, double offset);
// The nearest Flickable around the item, or null.
[[nodiscard]] QQuickItem *enclosingList(const QQuickItem *item);

// The paging arrows: back once the list left its start by more than 2 px, forward while it is more than
// 2 px short of its end.
[[nodiscard]] bool canPageBack(const ListScroll &scroll);
[[nodiscard]] bool canPageForward(const ListScroll &scroll);
// The offset one page further in `direction` (−1 back, +1 forward): 0.85 of the visible width, within
// the list's bounds.
[[nodiscard]] double pageTarget(const ListScroll &scroll, int direction);

} // namespace tessaro::home
