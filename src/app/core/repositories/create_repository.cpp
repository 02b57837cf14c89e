#include "core/repositories/create_repository.h"

#include "core/api/api_client.h"
#include "core/api/auth_storage.h"
#include "core/config/app_config.h"
#include "core/repositories/lumora_repository.h"

namespace tessaro {

LumoraRepository &createRepository(platform::SecureStore &secureStore, platform::Preferences &preferences)
{
    // Deliberately never deleted: nothing is flushed or closed at quit.
    auto *auth = new AuthStorage(secureStore);
    auto *api = new ApiClient(*auth, AppConfig::baseUrl());
    return *new LumoraRepository(*api, *auth, preferences);
}

} // namespace tessaro
