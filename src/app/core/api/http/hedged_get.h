#pragma once

#include "core/api/api_client.h"

#include <functional>

namespace tessaro::http {

// Sends one attempt of a hedged GET through the client's hooks.
using AttemptSender = std::function<QCoro::Task<HttpResponse>(RequestDescription)>;

// Races GET attempts of the path: one at once, another whenever hedgeAfterMs passes without a result,
// and another at once when every attempt so far failed without a reply or with a status of 500 or more,
// up to maxAttempts. The first 2xx reply answers; a reply below 500 that is not a success fails the
// call at once; when every allowed attempt failed, the last failure is the call's. Attempts still
// running then are cancelled with the reason "settled". Each attempt has receiveTimeoutMs =
// attemptTimeoutMs, extra "noRetry" true and a cancel token of its own.
QCoro::Task<HttpResponse> hedgedGet(AttemptSender send, QString path, HedgeOptions options);

} // namespace tessaro::http
