#pragma once

#include "platform/mpv_api.h"

#include <QString>

#include <memory>

namespace tessaro::platform {

// One engine instance, shared by its controller and by the renderer drawing it: a render context
// must be freed before the instance is destroyed, and whichever of the two lets go last destroys it.
// Keeps its own copy of the function table, so it may outlive the media engine object.
class MpvHandle {
public:
    // Creates the instance; raises VideoError when the engine refuses.
    explicit MpvHandle(const MpvApi &api);
    ~MpvHandle();
    MpvHandle(const MpvHandle &) = delete;
    MpvHandle &operator=(const MpvHandle &) = delete;

    [[nodiscard]] const MpvApi &api() const { return m_api; }
    [[nodiscard]] mpv_handle *get() const { return m_handle; }

    // "what: the engine's text for code".
    [[nodiscard]] QString errorText(const QString &what, int code) const;

private:
    MpvApi m_api;
    mpv_handle *m_handle = nullptr;
};

using SharedMpvHandle = std::shared_ptr<MpvHandle>;

// "what: the engine's text for code".
[[nodiscard]] QString mpvErrorText(const MpvApi &api, const QString &what, int code);

} // namespace tessaro::platform
