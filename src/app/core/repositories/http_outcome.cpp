/*
 * Turns the HTTP failure a request throws into a value, so that callers can branch on it and await
 * again.
 */
#include "core/repositories/http_outcome.h"

namespace tessaro {

QCoro::Task<HttpOutcome> catchHttpFailure(QCoro::Task<HttpResponse> request)
{
    HttpOutcome outcome;
    try {
        outcome.reply = co_await std::move(request);
    } catch (const HttpFailure &failure) {
        outcome.failure = failure;
    }
    co_return outcome;
}

} // namespace tessaro
