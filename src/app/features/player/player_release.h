#pragma once

#include "platform/engine_player.h"

#include <memory>

namespace tessaro::player {

// Releases the player on its own and lets it go once the release has ended: the release may still use
// its player after release() returned. A failure is only traced.
void releaseDetached(std::unique_ptr<platform::EnginePlayer> player);

} // namespace tessaro::player
