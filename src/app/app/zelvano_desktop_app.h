#pragma once

class QQmlEngine;
class QQuickItem;
class QQuickWindow;
class QString;

namespace tessaro {

namespace platform {
class PlatformRegistry;
}

class AppServices;
class LumoraRepository;

// The root view: builds the composition root, which puts the repository above every page, sets up the
// application frame in the host's window and runs until the window closes.
class ZelvanoDesktopApp {
public:
    ZelvanoDesktopApp(LumoraRepository &repository, platform::PlatformRegistry &registry, QQuickWindow &window);

    // Answers the process exit code; non-zero when the root view could not be built.
    int run();

    // Theme, font, locale and direction of the whole application; separate so tests get the same frame.
    static void applyFrame();

    // Puts the services into the engine and builds the root view into the window's content, with the
    // splash as its first route; none, with the reason in error, when it fails. The services outlive
    // the engine.
    static QQuickItem *createRoot(AppServices &services, QQmlEngine &engine, QQuickWindow &window, QString &error);

private:
    LumoraRepository &m_repository;
    platform::PlatformRegistry &m_registry;
    QQuickWindow &m_window;
};

} // namespace tessaro
