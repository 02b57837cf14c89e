#pragma once

#include <functional>

class QQuickItem;

namespace tessaro {

// Runs `action` once, on the UI thread, after the next frame of the item's window has been laid out
// (so geometry is final). Waits for a window when the item has none yet. Nothing runs once the item is
// gone; `action` itself re-checks anything else it depends on.
void afterNextFrame(QQuickItem *item, std::function<void()> action);

// The same, once the next frame of the item's window is on the screen: for work the window's first
// frame should not wait for.
void afterNextFrameShown(QQuickItem *item, std::function<void()> action);

} // namespace tessaro
