/*
 * Turns wake-ups from libmpv's own thread into a drain on the owner's thread, which hands events
 * to the handler until none is left.
 */
#include "platform/linux/mpv_event_pump.h"

namespace tessaro::platform {

MpvEventPump::MpvEventPump(QObject &owner, const SharedMpvHandle &handle, Handler handler)
    : m_owner(owner)
    , m_handle(handle)
    , m_handler(std::move(handler))
{
}

void MpvEventPump::attach()
{
    m_handle->api().setWakeupCallback(m_handle->get(), &MpvEventPump::onWakeup, this);
}

void MpvEventPump::onWakeup(void *self)
{
    auto *pump = static_cast<MpvEventPump *>(self);
    if (!pump->m_queued.exchange(true))
        QMetaObject::invokeMethod(&pump->m_owner, [pump] { pump->drain(); }, Qt::QueuedConnection);
}

void MpvEventPump::drain()
{
    // Cleared before the events are read, so a wake-up that comes during the loop queues another
    // drain; cleared afterwards, that wake-up could be lost.
    m_queued = false;
    const std::weak_ptr<bool> alive = m_alive;
    // The local copy keeps the current event's memory alive when a handler releases the engine.
    while (const SharedMpvHandle handle = m_handle) {
        const mpv_event *event = handle->api().waitEvent(handle->get(), 0);
        if (event->event_id == MPV_EVENT_NONE)
            return;
        m_handler(*event);
        if (alive.expired())
            return;
    }
}

} // namespace tessaro::platform
