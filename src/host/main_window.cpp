#include "host/main_window.h"

namespace tessaro::host {

MainWindow::MainWindow()
{
    // The title bar belongs to the window manager on Linux; the frame stays so the window can be moved
    // and resized. The title text is the application's: it sets it with its root view.
    setMinimumSize(kMinimumSize);
    // The window manager picks the origin; only the size is fixed.
    resize(kInitialSize);
    setColor(QColor(0xFF050608));
}

} // namespace tessaro::host
