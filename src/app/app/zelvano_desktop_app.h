#pragma once

class QQmlEngine;
class QQuickItem;
class QQuickWindow;
class QString;

namespace tessaro {

class LumoraRepository;

// The root view: puts the repository above every page, sets up the application frame in the host's
// window and runs until the window closes.
class ZelvanoDesktopApp {
public:
    ZelvanoDesktopApp(LumoraRepository &repository, QQuickWindow &window);

    // Answers the process exit code; non-zero when the root view could not be built.
    int run();

    // Theme, font, locale and direction of the whole application; separate so tests get the same frame.
    static void applyFrame();

    // Builds the root view into the window's content; none, with the reason in error, when it fails.
    static QQuickItem *createRoot(QQmlEngine &engine, QQuickWindow &window, QString &error);

private:
    LumoraRepository &m_repository;
    QQuickWindow &m_window;
};

} // namespace tessaro
