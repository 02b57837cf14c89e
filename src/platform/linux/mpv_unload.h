#pragma once

#include "platform/linux/mpv_handle.h"

#include <cstdint>

namespace tessaro::platform {

// What the owner of an engine instance knows from the events it has drained.
struct MpvUnloadState {
    // A file started and has not ended yet.
    bool fileOpen = false;
    // The reply id of a "loadfile" sent and not yet answered; 0 when none.
    std::uint64_t loadReply = 0;
};

// Stops playback and returns once the engine has closed its file, or after a bound. Until then a
// change of the video output makes the engine read the stream again, at the position it stands on.
// Reads the instance's events itself and drops them: call it only once nobody else drains them.
void unloadFile(const MpvHandle &handle, MpvUnloadState state);

} // namespace tessaro::platform
