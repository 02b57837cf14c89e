/*
 * Keeps one process-wide pointer to the platform registry, which install() has to set before
 * registry() is called.
 */
#include "platform_services.h"

#include <QtGlobal>

namespace tessaro {

namespace {
platform::PlatformRegistry *installedRegistry = nullptr;
}

void PlatformServices::install(platform::PlatformRegistry &registry)
{
    // Only the address is kept, so the registry must outlive its users; a second install replaces
    // the first.
    installedRegistry = &registry;
}

platform::PlatformRegistry &PlatformServices::registry()
{
    if (!installedRegistry)
        qFatal("PlatformServices::registry() before install()");
    return *installedRegistry;
}

bool PlatformServices::installed()
{
    return installedRegistry != nullptr;
}

} // namespace tessaro
