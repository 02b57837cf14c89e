#pragma once

#include <QString>

namespace tessaro {

// Whether a download link is dubbed: its flag, a green colour, or a version, subtitle type or subtitle
// label that mentions dubbing (in Persian or English).
[[nodiscard]] bool resolveIsDubbed(const QString &color, bool dubbed, const QString &subtitleType,
                                   const QString &version, const QString &subtitleLabel = QString());

// What a download link's tone shows, the first that holds: dubbed, without subtitles, with hard
// subtitles, the service's own encoding, else none of these. The views pick its colour.
enum class DownloadTone { Dubbed, NoSubtitle, HardSubtitle, OwnEncode, Plain };

[[nodiscard]] DownloadTone resolveDownloadTone(const QString &color, bool dubbed, const QString &encoder,
                                          const QString &subtitleType, const QString &version);

} // namespace tessaro
