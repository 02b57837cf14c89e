/*
 * Builds the shell's update services from the platform's, each on top of the one before, or not at
 * all when a needed one is absent.
 */
#include "shell_update_services.h"

#include "core/config/app_config.h"
#include "platform/platform_registry.h"

namespace tessaro {

// Members are built in the order the struct declares them, so auth must stay before api and api
// before updates.
ShellUpdateServices::ShellUpdateServices(platform::SecureStore &store, platform::PackageInformation &package,
                                         platform::FileOpener &opener)
    : auth(store)
    , api(auth, AppConfig::baseUrl())
    , updates(api, package, opener)
{
}

std::shared_ptr<ShellUpdateServices> ShellUpdateServices::fromRegistry(const platform::PlatformRegistry &registry)
{
    if (!registry.secureStore || !registry.packageInformation || !registry.fileOpener)
        return nullptr;
    return std::make_shared<ShellUpdateServices>(*registry.secureStore, *registry.packageInformation, *registry.fileOpener);
}

} // namespace tessaro
