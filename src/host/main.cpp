#include "host/app_library.h"
#include "host/main_window.h"
#include "platform/linux/linux_platform.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char *argv[])
{
    // The media engine's video item renders with OpenGL.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication::setApplicationName(QStringLiteral("Tessaro"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tessaro"));
    QGuiApplication application(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(true);

    tessaro::host::MainWindow window;
    tessaro::platform::PlatformRegistry registry;
    tessaro::platform::LinuxPlatform platform;
    platform.registerInto(registry);

    tessaro::host::AppLibrary app;
    if (!app.load(QCoreApplication::applicationDirPath())) {
        std::fprintf(stderr, "Tessaro: cannot load the application library: %s\n", qPrintable(app.error()));
        return 1;
    }
    tessaro::platform::HostContext context{&registry, &window};
    return app.entry()(&context);
}
