#pragma once

#include <QByteArray>
#include <QString>

#include <span>
#include <utility>

namespace tessaro::platform {

class MpvHandle;

// Names the variable that chooses the engine's audio output ("null", "pulse", ...).
inline constexpr const char *kAudioOutputVariable = "TESSARO_MPV_AO";

// Names the variable that, in a development build, gives the one authority the engine trusts in place
// of the system's (a test's own, PEM). Nothing turns the check itself off.
inline constexpr const char *kTrustedAuthorityVariable = "TESSARO_MPV_CA_FILE";

// The audio output to ask for: the variable's value when set, "null" when the machine has neither a
// sound device nor a sound server (the engine would otherwise log a failure for each output it
// tries), else empty for the engine's own choice.
[[nodiscard]] QByteArray chooseAudioOutput();

// Sets one option on a handle not yet initialised; the engine's text when it refuses, else empty.
[[nodiscard]] QString setStartOption(const MpvHandle &handle, const char *name, const char *value);

// Sets the audio output choice below, if any; the engine's text when it refuses, else empty.
[[nodiscard]] QString applyAudioOutput(const MpvHandle &handle);

// Sets each option in turn on a handle not yet initialised, passing over one this engine does not know
// (older engines lack some). Answers the engine's text of the first it refused, else empty.
[[nodiscard]] QString setKnownStartOptions(const MpvHandle &handle, std::span<const std::pair<const char *, const char *>> options);

// Makes the engine verify every TLS peer, of streams and of subtitle files alike, against the system's
// trust store (or, in a development build, the authority the variable above names); a peer it refuses
// fails the open as an unreachable host does. The engine's text when it refuses an option, else empty.
[[nodiscard]] QString applyPeerVerification(const MpvHandle &handle);

// Turns the engine's own scripts off (overlays, stream resolvers, console, statistics, auto profiles):
// each starts a thread and runs hooks on every load, and no view uses them. An option this engine does
// not know is passed over. Answers the engine's text when it refuses one, else empty.
[[nodiscard]] QString applyNoEngineScripts(const MpvHandle &handle);

// What every engine instance of the program sets last, before it is initialised: peer verification,
// the engine's scripts off and the audio output choice. The engine's text of the first option it
// refused, or empty.
[[nodiscard]] QString applyEveryEngineOptions(const MpvHandle &handle);

// The options of a new player, before it is initialised. Answers the engine's text of the first
// option it refused, or empty.
[[nodiscard]] QString applyStartOptions(const MpvHandle &handle);

} // namespace tessaro::platform
