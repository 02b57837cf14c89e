#pragma once

class QQuickItem;

namespace tessaro {

// Scrolls every interactive Flickable (ListView, GridView, Flickable) that encloses `item` so that the item sits at
// `alignment` along that Flickable's scroll axis: 0 at the viewport's start, 0.5 centred, 1 at its end.
// The start of a right-to-left horizontal list is its right edge. Targets are clamped to the scroll
// bounds; content shorter than its Flickable does not scroll (it stays at the start). Each Flickable animates over `durationMs` with a decelerating curve, replacing a scroll this
// function started on it before.
void ensureVisible(QQuickItem *item, double alignment, int durationMs = 180);

// Scrolls every interactive Flickable that encloses `item` the least that shows the item whole, with
// `margin` around it where there is room; one that already shows it stays. An item larger than the
// viewport shows its start. Animated as ensureVisible is, and replacing its scrolls.
void bringIntoView(QQuickItem *item, double margin, int durationMs = 180);

} // namespace tessaro
