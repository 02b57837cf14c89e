#pragma once

#include "platform/mpv_api.h"

#include <QString>

namespace tessaro::platform {

// The libmpv binding: finds and loads the library once. Loading is the caller's first step, so a
// missing library stops start-up before anything else happens.
class MediaEngine {
public:
    virtual ~MediaEngine() = default;
    // True when the library is loaded and every function resolved. Calling it again answers the
    // first outcome.
    virtual bool load() = 0;
    // Why load() failed, naming the library and the variable that points at it; empty after success.
    [[nodiscard]] virtual QString loadError() const = 0;
    // The resolved functions; only after a successful load().
    [[nodiscard]] virtual const MpvApi &api() const = 0;
};

} // namespace tessaro::platform
