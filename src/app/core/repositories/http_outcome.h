#pragma once

#include "core/api/http_types.h"

#include <QCoroTask>

#include <optional>

namespace tessaro {

// A request's reply, or the HTTP failure it raised. Exactly one of the two is set.
struct HttpOutcome {
    std::optional<HttpResponse> reply;
    std::optional<HttpFailure> failure;
};

// Awaits the request and catches its HTTP failure; every other error passes through. Coroutines may
// not await inside a catch block, so operations that react to a failure with a further request use this.
//
// Make the request in a statement of its own and await the task afterwards: GCC 12 destroys a default
// argument built inside a co_await expression twice (ApiClient::post's options, seen under ASan).
QCoro::Task<HttpOutcome> catchHttpFailure(QCoro::Task<HttpResponse> request);

} // namespace tessaro
