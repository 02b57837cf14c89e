/*
 * Keeps a promise under each request id: open() hands out the id with its future, and settle() or
 * failAll() takes the promise out of the map and finishes it.
 */
#include "platform/linux/mpv_pending_replies.h"

#include "platform/video_controller.h"

#include <exception>

namespace tessaro::platform {

namespace {

void complete(QPromise<void> &promise, const QString &error)
{
    if (!error.isEmpty())
        promise.setException(std::make_exception_ptr(VideoError(error.toStdString())));
    promise.finish();
}

} // namespace

MpvPendingReplies::~MpvPendingReplies()
{
    // A promise dropped unfinished would read as success to its waiter.
    failAll(QStringLiteral("the video was released"));
}

std::pair<std::uint64_t, QFuture<void>> MpvPendingReplies::open()
{
    const std::uint64_t id = m_nextId++;
    QPromise<void> &promise = m_open.emplace(id, QPromise<void>()).first->second;
    promise.start();
    return {id, promise.future()};
}

void MpvPendingReplies::settle(std::uint64_t id, const QString &error)
{
    const auto it = m_open.find(id);
    if (it == m_open.end())
        return;
    // Out of the map before it completes, because a continuation on the future can run inside
    // finish() and call back into this object.
    QPromise<void> promise = std::move(it->second);
    m_open.erase(it);
    complete(promise, error);
}

void MpvPendingReplies::failAll(const QString &error)
{
    std::map<std::uint64_t, QPromise<void>> open;
    // A request opened while these complete goes into the emptied map and is not failed with them.
    open.swap(m_open);
    for (auto &[id, promise] : open)
        complete(promise, error);
}

} // namespace tessaro::platform
