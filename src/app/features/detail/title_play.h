#pragma once

#include "core/models/catalog/media_detail.h"
#include "core/models/playback/player_stream.h"

#include <QUrl>

namespace tessaro {
class PlaybackException;
}

namespace tessaro::title_page {

// The stream the player gets for the title's trailer; it carries no title id.
[[nodiscard]] PlayerStream trailerStream(const MediaDetail &detail);
// The diagnostics line of a play that failed with a playback error.
void logPlayFailure(const PlaybackException &failure);

} // namespace tessaro::title_page
