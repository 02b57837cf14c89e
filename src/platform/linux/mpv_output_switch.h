#pragma once

#include "platform/linux/mpv_handle.h"

#include <QByteArray>

namespace tessaro::platform {

// Where an engine's frames go: into the render context of the video item drawing it, or nowhere.
// Changing the output under a loaded file's selected video track makes the engine read the stream
// again at its position, so the track is dropped before the output goes and taken again when it
// comes back.
class MpvOutputSwitch {
public:
    // Draws into the render context the item has just made; the engine's status, below 0 on refusal.
    int attach(const MpvHandle &handle);
    // Called before that render context is freed: freeing it while the engine draws into it would
    // end the video for good. fileOpen: the engine has begun a file and not yet closed it.
    void detach(const MpvHandle &handle, bool fileOpen);

    [[nodiscard]] bool isAttached() const { return m_attached; }

private:
    bool m_attached = false;
    // The video track given up at the last detach; empty when none.
    QByteArray m_droppedTrack;
};

} // namespace tessaro::platform
