#pragma once

#include <functional>

class QQuickItem;

namespace tessaro {

// Runs `action` once, on the UI thread, after the next frame of the item's window is on the screen and
// every RoundedNetworkPicture under `root` that lies in the window has then failed or come and faded in
// (its own opacity is 1), and a frame made after that is on the screen: for work that should not hold
// up, or stutter, what the screen shows. After
// `patienceMs` it runs anyway, so a slow image host holds nothing back for long. Nothing runs once
// `root` is gone.
void afterShownPictures(QQuickItem *root, std::function<void()> action, int patienceMs);

} // namespace tessaro
