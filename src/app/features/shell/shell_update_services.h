#pragma once

#include "core/api/api_client.h"
#include "core/api/auth_storage.h"
#include "core/services/app_update_service.h"

#include <memory>

namespace tessaro {

namespace platform {
class PlatformRegistry;
}

// The shell's own session store, REST client and self-update service: over the same secure store entry
// as the repository's, but not shared with it. Held by the shell's state and by the downloads in
// flight, so a running download keeps them.
struct ShellUpdateServices {
    ShellUpdateServices(platform::SecureStore &store, platform::PackageInformation &package, platform::FileOpener &opener);

    // None when the registry lacks a service they need.
    static std::shared_ptr<ShellUpdateServices> fromRegistry(const platform::PlatformRegistry &registry);

    AuthStorage auth;
    ApiClient api;
    AppUpdateService updates;
};

} // namespace tessaro
