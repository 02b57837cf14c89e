#pragma once

#include <QQuickWindow>

namespace tessaro::host {

// The one window of the program. The application's views are placed in it; closing it ends the
// process.
class MainWindow final : public QQuickWindow {
    Q_OBJECT
public:
    static constexpr QSize kInitialSize{1440, 900};
    static constexpr QSize kMinimumSize{1000, 650};

    MainWindow();
};

} // namespace tessaro::host
