#pragma once

#include "platform/engine_player.h"

#include <QString>

#include <array>

namespace tessaro::player {

// The speeds the controls offer, slowest first.
inline constexpr std::array<double, 6> kSpeeds{0.5, 0.75, 1.0, 1.25, 1.5, 2.0};

// A playback time: "05:07" under an hour, "1:02:03" from one hour on; parts of a second are dropped.
[[nodiscard]] QString clockText(double seconds);
// A speed as the speed panel lists it: whole speeds bare ("1x", "2x"), the others with two decimals.
[[nodiscard]] QString speedEntryText(double rate);
// A speed as the wide form's badge shows it: always two decimals ("1.00x").
[[nodiscard]] QString speedBadgeText(double rate);
// The TV form's speed pill: "سرعت" at the normal speed, else the shortest decimal form ("1.5x", "2.0x").
[[nodiscard]] QString speedPillText(double rate);
// What the subtitle panel calls an engine track: its title, else its language, else its number.
[[nodiscard]] QString embeddedSubtitleLabel(const platform::EngineTrack &track);

} // namespace tessaro::player
