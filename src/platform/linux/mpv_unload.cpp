#include "platform/linux/mpv_unload.h"

#include <QDeadlineTimer>

namespace tessaro::platform {

namespace {

// Closing a file takes milliseconds; the bound only keeps a stuck engine from holding the caller.
constexpr int kUnloadLimitMs = 2000;

} // namespace

void unloadFile(const MpvHandle &handle, MpvUnloadState state)
{
    const MpvApi &mpv = handle.api();
    const QDeadlineTimer deadline(kUnloadLimitMs);
    // The event stream goes on from where the owner left it, so the file's start and end keep count.
    const auto next = [&](double timeoutSeconds) {
        const mpv_event *event = mpv.waitEvent(handle.get(), timeoutSeconds);
        if (event->event_id == MPV_EVENT_START_FILE)
            state.fileOpen = true;
        else if (event->event_id == MPV_EVENT_END_FILE)
            state.fileOpen = false;
        return event;
    };
    const auto remaining = [&deadline] { return deadline.remainingTime() / 1000.0; };
    // The engine may run requests in any order: a load still on its way could open the file after
    // the stop, so its answer comes first.
    while (state.loadReply && !deadline.hasExpired()) {
        const mpv_event *event = next(remaining());
        if (event->event_id == MPV_EVENT_SHUTDOWN)
            return;
        if (event->event_id == MPV_EVENT_COMMAND_REPLY && event->reply_userdata == state.loadReply)
            state.loadReply = 0;
    }
    // Synchronous: once it returns, the start of a file the engine had begun is among the events.
    const char *stop[] = {"stop", nullptr};
    mpv.command(handle.get(), stop);
    for (const mpv_event *event = next(0); event->event_id != MPV_EVENT_NONE; event = next(0)) {
        if (event->event_id == MPV_EVENT_SHUTDOWN)
            return;
    }
    while (state.fileOpen && !deadline.hasExpired()) {
        if (next(remaining())->event_id == MPV_EVENT_SHUTDOWN)
            return;
    }
}

} // namespace tessaro::platform
