#pragma once

namespace tessaro::player {

// How far one press of a seek key or button moves, in seconds. The seek buttons' drawings show it.
inline constexpr int kSeekStepSeconds = 10;

// What a key means to the player, before its state is looked at.
enum class KeyMeaning { Other, Exit, SeekBack, SeekForward, TogglePlay, Play, Pause, Activate };

// Escape, Backspace and the remote's Back leave; the arrows and the media keys seek and play; Enter and
// Select act on the controls. A remote's gamepad A button reaches Qt as no key at all.
[[nodiscard]] KeyMeaning keyMeaning(int key, int modifiers);

} // namespace tessaro::player
