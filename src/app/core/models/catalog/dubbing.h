#pragma once

#include <QString>

namespace tessaro {

// Whether a download link is dubbed: its flag, a green colour, or a version, subtitle type or subtitle
// label that mentions dubbing (in Persian or English).
[[nodiscard]] bool resolveIsDubbed(const QString &color, bool dubbed, const QString &subtitleType,
                                   const QString &version, const QString &subtitleLabel = QString());

// The colour tone of a download link as 32-bit ARGB: blue when dubbed, grey without subtitles, red with
// hard subtitles, teal for the service's own encoding, else the accent amber.
[[nodiscard]] quint32 resolveDownloadTone(const QString &color, bool dubbed, const QString &encoder,
                                          const QString &subtitleType, const QString &version);

} // namespace tessaro
