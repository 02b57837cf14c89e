#pragma once

#include "core/models/playback/player_stream.h"

#include <QString>
#include <QVariantMap>

namespace tessaro {

// What the player route is opened with: the stream, and the title's id unless it is the trailer (which
// saves no progress).
[[nodiscard]] QVariantMap playerArguments(const PlayerStream &stream, const QString &titleId, bool trailer);

} // namespace tessaro
