#pragma once

#include <QFuture>
#include <QPromise>
#include <QString>

#include <cstdint>
#include <map>
#include <utility>

namespace tessaro::platform {

// Engine requests waiting for their reply, each with the future its caller awaits. The futures stay
// valid when this object goes, so a waiting coroutine never depends on the controller's lifetime.
class MpvPendingReplies {
public:
    MpvPendingReplies() = default;
    ~MpvPendingReplies();
    MpvPendingReplies(const MpvPendingReplies &) = delete;
    MpvPendingReplies &operator=(const MpvPendingReplies &) = delete;

    // A fresh request id (never 0) and the future its settle() completes.
    std::pair<std::uint64_t, QFuture<void>> open();
    // Completes the request with success, or with VideoError(error) when error is not empty.
    // Unknown ids are ignored.
    void settle(std::uint64_t id, const QString &error = {});
    // Fails every open request.
    void failAll(const QString &error);

private:
    std::uint64_t m_nextId = 1;
    std::map<std::uint64_t, QPromise<void>> m_open;
};

} // namespace tessaro::platform
