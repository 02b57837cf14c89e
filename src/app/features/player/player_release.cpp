/*
 * Releases a player in a coroutine that nobody awaits and that owns the player until it ends.
 */
#include "features/player/player_release.h"

#include "core/debug/failure_trace.h"

#include <QCoroTask>

#include <exception>

namespace tessaro::player {

void releaseDetached(std::unique_ptr<platform::EnginePlayer> player)
{
    if (!player)
        return;
    // The player is a parameter, not a capture: parameters live in the coroutine's frame, while
    // captures would go with the temporary lambda at its first suspension.
    [](std::unique_ptr<platform::EnginePlayer> going) -> QCoro::Task<void> {
        try {
            co_await going->release();
        } catch (const std::exception &caught) {
            traceFailure(u"player", u"release detached", caught);
        }
    }(std::move(player));
}

} // namespace tessaro::player
