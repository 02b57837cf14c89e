#pragma once

namespace tessaro {

namespace platform {
class Preferences;
class SecureStore;
}
class LumoraRepository;

// Makes the process-wide session store, REST client and repository, in that order. They live until
// the process ends. The preferences store keeps the local watch history.
LumoraRepository &createRepository(platform::SecureStore &secureStore, platform::Preferences &preferences);

} // namespace tessaro
