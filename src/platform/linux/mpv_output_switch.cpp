/*
 * Switches the engine's "vo" between "libmpv" and "null", carrying the selected video track from
 * detach() to the next attach().
 */
#include "platform/linux/mpv_output_switch.h"

#include <utility>

namespace tessaro::platform {

int MpvOutputSwitch::attach(const MpvHandle &handle)
{
    if (m_attached)
        return 0;
    const MpvApi &mpv = handle.api();
    const int status = mpv.setPropertyString(handle.get(), "vo", "libmpv");
    m_attached = status >= 0;
    // The remembered track is cleared even when the engine refuses the output; after a successful
    // switch, a dropped "2" makes "vid" "2" again.
    if (const QByteArray track = std::exchange(m_droppedTrack, {}); m_attached && !track.isEmpty())
        mpv.setPropertyString(handle.get(), "vid", track.constData());
    return status;
}

void MpvOutputSwitch::detach(const MpvHandle &handle, bool fileOpen)
{
    if (!std::exchange(m_attached, false))
        return;
    const MpvApi &mpv = handle.api();
    if (fileOpen) {
        char *track = mpv.getPropertyString(handle.get(), "vid");
        const QByteArray selected(track ? track : "");
        mpv.free(track);
        // Remembered only once the engine has accepted "no"; a track already off leaves nothing to
        // restore.
        if (!selected.isEmpty() && selected != "no" && mpv.setPropertyString(handle.get(), "vid", "no") >= 0)
            m_droppedTrack = selected;
    }
    mpv.setPropertyString(handle.get(), "vo", "null");
}

} // namespace tessaro::platform
