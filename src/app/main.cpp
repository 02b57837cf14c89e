#include "app/zelvano_desktop_app.h"
#include "core/debug/diagnostics_log.h"
#include "core/repositories/create_repository.h"
#include "platform/app_entry.h"
#include "platform/platform_registry.h"
#include "platform/startup_trace.h"

#include <QGuiApplication>

#include <clocale>
#include <cstdio>

// The QML module's types are registered by a function the linker would otherwise drop from the static
// library.
void qml_register_types_Tessaro();

extern "C" __attribute__((visibility("default"))) int tessaro_app_main(tessaro::platform::HostContext *host)
{
    using namespace tessaro;
    // 1. The toolkit: the host made the application object and the window.
    if (!host || !host->registry || !host->window || !QGuiApplication::instance()) {
        std::fputs("Tessaro: the host did not provide an application, a window and its services\n", stderr);
        return 1;
    }
    platform::PlatformRegistry &registry = *host->registry;
    platform::StandardFolders *folders = registry.standardFolders;
    DiagnosticsLog::setSupportFolderProvider([folders] { return folders->applicationSupport(); });
    volatile auto registerTypes = &qml_register_types_Tessaro;
    (void)registerTypes;

    // 2. The media engine, before anything is shown. It refuses to start under a locale whose decimal
    // separator is not a full stop, and Qt applied the environment's locale when the application was made.
    std::setlocale(LC_NUMERIC, "C");
    if (!registry.mediaEngine->load()) {
        std::fprintf(stderr, "Tessaro: %s\n", qPrintable(registry.mediaEngine->loadError()));
        return 2;
    }
    platform::StartupTrace::mark("media engine loaded");
    registry.videoPlayer = &registry.videoOutput->videoPlayer();
    const platform::PackageInfo package = registry.packageInformation->info();
    DiagnosticsLog::log(QStringLiteral("app"),
                        QStringLiteral("start %1 %2 (build %3)").arg(package.appName, package.version, package.buildNumber));

    // 3. The service objects.
    LumoraRepository &repository = createRepository(*registry.secureStore, *registry.preferences);
    platform::StartupTrace::mark("repository");

    // 4. The root view, which builds the composition root over the repository and the platform.
    return ZelvanoDesktopApp(repository, registry, *host->window).run();
}
