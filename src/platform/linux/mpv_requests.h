#pragma once

#include "platform/mpv_api.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace tessaro::platform {

// One asynchronous engine request: sends it with the reply id; the engine's status, below 0 when it
// refuses the request outright.
using MpvRequest = std::function<int(const MpvApi &, mpv_handle *, std::uint64_t id)>;

// Sets a property from its text form.
[[nodiscard]] MpvRequest mpvSetText(QByteArray name, QByteArray value);
// A command; each argument reaches the engine as it stands: a URL is one argument, whatever it holds.
[[nodiscard]] MpvRequest mpvCommand(const QStringList &arguments);
[[nodiscard]] MpvRequest mpvSetPaused(bool paused);
// Moves to a position in seconds from the start.
[[nodiscard]] MpvRequest mpvSeekTo(double seconds);

// The text of a seek position: four decimals with a full stop, whatever the locale.
[[nodiscard]] QString seekPositionText(double seconds);

} // namespace tessaro::platform
