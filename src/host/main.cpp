#include "host/app_library.h"
#include "host/main_window.h"
#include "platform/linux/linux_platform.h"
#include "platform/linux/media_engine_warm_up.h"
#include "platform/linux/package_version.h"
#include "platform/linux/program_layout.h"
#include "platform/startup_trace.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char *argv[])
{
    using tessaro::platform::StartupTrace;
    StartupTrace::mark("main");
    const tessaro::platform::MediaEngineWarmUp mediaEngineWarmUp;
    // The media engine's video item renders with OpenGL.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    // Names the data and config folders, and is the window's X11 class (StartupWMClass): never renamed.
    QGuiApplication::setApplicationName(QStringLiteral("Tessaro"));
    // The desktop file's name: the window's Wayland app id, and what docks match the window with.
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSARO_APP_ID));
    QGuiApplication application(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(true);
    StartupTrace::mark("application object");

    tessaro::host::MainWindow window;
    tessaro::platform::PlatformRegistry registry;
    tessaro::platform::LinuxPlatform platform;
    platform.registerInto(registry);
    StartupTrace::mark("window and platform services");

    tessaro::host::AppLibrary app;
    if (!app.load(tessaro::platform::ProgramLayout::ofThisProgram().libraryFolder())) {
        std::fprintf(stderr, "Tessaro: cannot load the application library: %s\n", qPrintable(app.error()));
        return 1;
    }
    StartupTrace::mark("application library loaded");
    tessaro::platform::HostContext context{&registry, &window};
    return app.entry()(&context);
}
