#include "host/main_window.h"

// The host links nothing of the application, which it loads at run time; the token header is
// constants only, so it shares the window's background without a link.
#include "app/core/theme/theme_tokens.h"

namespace tessaro::host {

MainWindow::MainWindow()
{
    // The title bar belongs to the window manager on Linux; the frame stays so the window can be moved
    // and resized. The title text is the application's: it sets it with its root view.
    setMinimumSize(kMinimumSize);
    // The window manager picks the origin; only the size is fixed.
    resize(kInitialSize);
    setColor(QColor::fromRgba(theme::kBackground));
}

} // namespace tessaro::host
