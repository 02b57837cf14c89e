#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace tessaro::platform {

class MpvHandle;

// The demuxer's options: the protocols it may open leave "file" out, so a remote playlist cannot make
// it read files of this machine.
inline constexpr const char *kPlayerDemuxerOptions =
    "seg_max_retry=5,strict=experimental,allowed_extensions=ALL,protocol_whitelist=[udp,rtp,tcp,tls,data,http,https,crypto]";

// The options of a new engine player, in the order they are set, before the audio output choice.
[[nodiscard]] const std::vector<std::pair<const char *, const char *>> &playerStartOptions();

// Sets "vid" "no", the options above and those of every engine (mpv_options.h) on a handle
// not yet initialised.
// Answers the engine's text of the first option it refused, or empty.
[[nodiscard]] QString applyPlayerOptions(const MpvHandle &handle);

// Whether an engine log line is an error report of the player: level "error" from the file, decoder,
// player and stream modules, and the demuxer library's lines about the TCP connection and the
// server's HTTP status, which that library gives as a warning before the open fails.
[[nodiscard]] bool isPlayerErrorReport(const QByteArray &prefix, const QByteArray &level, const QString &trimmedText);

} // namespace tessaro::platform
