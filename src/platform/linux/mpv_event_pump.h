#pragma once

#include "platform/linux/mpv_handle.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

namespace tessaro::platform {

// Brings the engine's events to the owner's thread. libmpv wakes us on a thread of its own, which must not
// call the engine, so any number of wake-ups queue one drain, and the drain runs while the owner still
// holds a handle (a handler may release it, or destroy the owner and the pump with it).
class MpvEventPump {
public:
    using Handler = std::function<void(const mpv_event &)>;

    // `handle` is the owner's member: the pump follows it as the owner opens and releases the engine.
    MpvEventPump(QObject &owner, const SharedMpvHandle &handle, Handler handler);

    // Starts the wake-ups of the handle the owner holds now.
    void attach();

private:
    static void onWakeup(void *self);
    void drain();

    QObject &m_owner;
    const SharedMpvHandle &m_handle;
    Handler m_handler;
    std::atomic<bool> m_queued = false;
    // Expires with the pump, which a handler may destroy along with its owner.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tessaro::platform
