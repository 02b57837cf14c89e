#pragma once

namespace tessaro {

namespace platform {
class SecureStore;
}
class LumoraRepository;

// Makes the process-wide session store, REST client and repository, in that order. They live until
// the process ends.
LumoraRepository &createRepository(platform::SecureStore &secureStore);

} // namespace tessaro
