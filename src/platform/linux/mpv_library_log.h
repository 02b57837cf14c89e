#pragma once

#include "platform/mpv_api.h"

#include <QObject>

#include <cstdint>
#include <functional>

namespace tessaro::platform {

// The stream library's log is one for the whole process: libmpv gives its lines (the server's HTTP
// status among them) to the engine instance that was initialised first, whichever instance's stream
// they are about. So a core passes each such line on here, and every core that has opened a stream of
// its own hears it, on its own thread; cores that play nothing of their own hear none.
class MpvLibraryLog {
public:
    using Receiver = std::function<void(const mpv_event_log_message &)>;

    // The receiver runs on the owner's thread, and never after leave() or destruction.
    MpvLibraryLog(QObject &owner, Receiver receiver);
    ~MpvLibraryLog();
    MpvLibraryLog(const MpvLibraryLog &) = delete;
    MpvLibraryLog &operator=(const MpvLibraryLog &) = delete;

    // The owner has a stream of its own from now on / no longer.
    void join();
    void leave();

    // Whether the line comes from the stream library rather than from the instance that got it.
    [[nodiscard]] static bool isLibraryLine(const mpv_event_log_message &message);
    // Hands a library line to every member: at once to those of this thread, queued to the others.
    static void share(const mpv_event_log_message &message);

private:
    struct Line;
    static void deliver(std::uint64_t id, const Line &line);

    QObject &m_owner;
    const Receiver m_receiver;
    // The member's key while it has joined, else 0; keys are never reused.
    std::uint64_t m_id = 0;
};

} // namespace tessaro::platform
