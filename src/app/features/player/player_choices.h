#pragma once

#include "core/models/playback/player_stream.h"
#include "platform/engine_player.h"

#include <QList>
#include <QString>

#include <optional>

namespace tessaro::player {

// The height a playset quality asks for: 1080 for 0, 720 for 1, 480 for any other.
[[nodiscard]] qint64 wantedHeight(qint64 quality);
// A source's height, or the first run of digits of its label; none without either.
[[nodiscard]] std::optional<qint64> heightOf(const StreamSource &source);
// The first source of the wanted height, else the stream's default source.
[[nodiscard]] StreamSource preferredSource(const PlayerStream &stream, qint64 quality);
// The source's subtitle files, else the stream's; empty URLs dropped, the first of each URL kept.
[[nodiscard]] QList<SubtitleTrack> subtitlesFor(const PlayerStream &stream, const std::optional<StreamSource> &source);
// The first Persian file, else the first; none for an empty list.
[[nodiscard]] std::optional<SubtitleTrack> preferredSubtitle(const QList<SubtitleTrack> &subtitles);
// The engine's subtitle tracks without "auto" and "no".
[[nodiscard]] QList<platform::EngineTrack> embeddedSubtitles(const QList<platform::EngineTrack> &tracks);
// The first Persian embedded track, else the first; none for an empty list.
[[nodiscard]] std::optional<platform::EngineTrack> preferredEmbedded(const QList<platform::EngineTrack> &tracks);
// The text shown for an engine error report.
[[nodiscard]] QString describePlayerError(const QString &report);
// The report with every URL in it masked, for the diagnostics log.
[[nodiscard]] QString maskUrls(const QString &report);
// Seconds as hours:minutes:seconds.microseconds ("0:02:00.000000").
[[nodiscard]] QString durationText(double seconds);
// Whether the browser may be given this link: http and https only.
[[nodiscard]] bool mayOpenExternally(const QString &url);

} // namespace tessaro::player
