#pragma once

#include "core/api/http_types.h"

#include <QCoroTask>

#include <memory>
#include <optional>

namespace tessaro {
class AuthStorage;
}

// The client's hooks around each request. The error hook's retry lives with the send loop of ApiClient.
namespace tessaro::http {

// Stamps extra "t0", logs the request as its route's rules say, and answers the session header the request
// is to carry: only on a session route of the service's own origin (toService), and none when the store
// cannot be read (logged with tag "auth"). A request that needs the session once the storage has gone
// fails as cancelled and is not sent.
QCoro::Task<std::optional<QString>> requestHook(std::weak_ptr<AuthStorage> storage, RequestDescription &request,
                                                bool toService);

// The timed log line of a tracked path: the reply's status, or the failure kind when no reply arrived.
void logReply(const RequestDescription &request, const HttpResponse &response);
void logFailure(const RequestDescription &request, const HttpFailure &failure);

} // namespace tessaro::http
