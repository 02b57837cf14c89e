#pragma once

#include "core/models/catalog/media_detail.h"
#include "core/models/playback/player_stream.h"

#include <QUrl>

namespace tessaro {
class AppServices;
class PlaybackException;
namespace platform {
class EnginePlayerFactory;
}
} // namespace tessaro

namespace tessaro::title_page {

// The stream the player gets for the title's trailer; it carries no title id.
[[nodiscard]] PlayerStream trailerStream(const MediaDetail &detail);
// The diagnostics line of a play that failed with a playback error.
void logPlayFailure(const PlaybackException &failure);

// For one press of play: the player's engine is made while the play link is fetched, and let go when
// the press ends without a player having taken it, so none stays made at the other pages.
class PreparedPlayer {
public:
    // Nothing is made without services or a video output.
    explicit PreparedPlayer(AppServices *services);
    ~PreparedPlayer();
    PreparedPlayer(const PreparedPlayer &) = delete;
    PreparedPlayer &operator=(const PreparedPlayer &) = delete;

private:
    platform::EnginePlayerFactory *m_players = nullptr;
};

} // namespace tessaro::title_page
