#pragma once

#include <QString>

namespace tessaro {

// Whether a download link is dubbed: its flag, a green colour, or a version, subtitle type or subtitle
// label that mentions dubbing (in Persian or English).
[[nodiscard]] bool resolveIsDubbed(const QString &color, bool dubbed, const QString &subtitleType,
                                   const QString &version, const QString &subtitleLabel = QString());

} // namespace tessaro
