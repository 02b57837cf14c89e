#pragma once

#include "core/api/http_types.h"

#include <QString>

// The client's fixed rules besides those of each route (route_table.h): which failures are worth a GET
// retry, and how log lines show timings and replies.
namespace tessaro::http {

// A time-out of any kind, or a failure whose message names a closed or refused connection or a
// socket- or HTTP-level I/O error.
[[nodiscard]] bool isTransient(const HttpFailure &failure);

// Extra "retryAttempt": the retries already made; 0 when absent.
[[nodiscard]] qint64 retriesMade(const RequestDescription &request);

// Only a GET without extra "noRetry" true, with fewer than two retries made, whose failure is transient.
[[nodiscard]] bool shouldRetry(const RequestDescription &request, const HttpFailure &failure);

// The milliseconds since extra "t0" followed by "ms"; "?" when t0 is not an integer.
[[nodiscard]] QString elapsed(const RequestDescription &request, qint64 nowMs);

// A short account of a reply body for the log.
[[nodiscard]] QString summarize(const json::Json &body);

// {key: value, ...} with values in their text form; "{}" for none.
[[nodiscard]] QString queryText(const QueryParameters &query);

} // namespace tessaro::http
