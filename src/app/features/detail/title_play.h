#pragma once

#include "core/models/catalog/media_detail.h"
#include "core/models/playback/player_stream.h"

#include <QUrl>

namespace tessaro::title_page {

// Only an absolute web address may leave the application or reach the player.
[[nodiscard]] bool isWebUrl(const QUrl &url);
// The stream the player gets for the title's trailer; it carries no title id.
[[nodiscard]] PlayerStream trailerStream(const MediaDetail &detail);

} // namespace tessaro::title_page
