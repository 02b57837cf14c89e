#include "platform/linux/mpv_library_log.h"

#include <QByteArray>
#include <QThread>

#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace tessaro::platform {

struct MpvLibraryLog::Line {
    QByteArray prefix;
    QByteArray level;
    QByteArray text;
    mpv_log_level logLevel;
};

namespace {

struct Members {
    std::mutex lock;
    std::map<std::uint64_t, MpvLibraryLog *> joined;
    std::uint64_t lastId = 0;
};

Members &members()
{
    static Members shared;
    return shared;
}

} // namespace

MpvLibraryLog::MpvLibraryLog(QObject &owner, Receiver receiver)
    : m_owner(owner)
    , m_receiver(std::move(receiver))
{
}

MpvLibraryLog::~MpvLibraryLog()
{
    leave();
}

void MpvLibraryLog::join()
{
    if (m_id)
        return;
    Members &all = members();
    const std::lock_guard guard(all.lock);
    m_id = ++all.lastId;
    all.joined.emplace(m_id, this);
}

void MpvLibraryLog::leave()
{
    if (!m_id)
        return;
    Members &all = members();
    const std::lock_guard guard(all.lock);
    all.joined.erase(std::exchange(m_id, 0));
}

bool MpvLibraryLog::isLibraryLine(const mpv_event_log_message &message)
{
    // "ffmpeg", or one of its parts such as "ffmpeg/demuxer".
    const QByteArray prefix(message.prefix);
    return prefix == "ffmpeg" || prefix.startsWith("ffmpeg/");
}

void MpvLibraryLog::share(const mpv_event_log_message &message)
{
    const Line line{message.prefix, message.level, message.text, message.log_level};
    std::vector<std::uint64_t> here;
    {
        Members &all = members();
        const std::lock_guard guard(all.lock);
        for (const auto &[id, member] : all.joined) {
            if (member->m_owner.thread() == QThread::currentThread()) {
                here.push_back(id);
            } else {
                // Posted under the lock, so the owner is still alive; a removed owner takes its post along.
                QMetaObject::invokeMethod(&member->m_owner, [id = id, line] { deliver(id, line); }, Qt::QueuedConnection);
            }
        }
    }
    for (const std::uint64_t id : here)
        deliver(id, line);
}

void MpvLibraryLog::deliver(std::uint64_t id, const Line &line)
{
    MpvLibraryLog *member = nullptr;
    {
        Members &all = members();
        const std::lock_guard guard(all.lock);
        if (const auto found = all.joined.find(id); found != all.joined.end())
            member = found->second;
    }
    // A member of this thread leaves only on this thread, so it stays while its receiver runs; one that
    // left while an earlier member's receiver ran is not called.
    if (!member)
        return;
    const mpv_event_log_message message{line.prefix.constData(), line.level.constData(), line.text.constData(), line.logLevel};
    member->m_receiver(message);
}

} // namespace tessaro::platform
