#pragma once

#include "core/models/catalog/media_detail.h"
#include "core/models/playback/player_stream.h"

#include <QVariantMap>

#include <QUrl>

namespace tessaro {
class PlaybackException;
}

namespace tessaro::title_page {

// The stream the player gets for the title's trailer; it carries no title id.
[[nodiscard]] PlayerStream trailerStream(const MediaDetail &detail);
// What the player route is opened with: the stream, and the title's id unless it is the trailer (which
// saves no progress).
[[nodiscard]] QVariantMap playerArguments(const PlayerStream &stream, const QString &titleId, bool trailer);
// The diagnostics line of a play that failed with a playback error.
void logPlayFailure(const PlaybackException &failure);

} // namespace tessaro::title_page
