#pragma once

#include "core/api/http_types.h"

#include <QNetworkRequest>

namespace tessaro::http {

// The request as Qt sends it: "Accept: application/json" unless the caller's headers say otherwise, the
// JSON content type for a body, the session header when given, redirects not followed for a request
// that carries authorisation or asks not to follow them, HTTP/1.1 only, and pooled connections closed
// after idleConnectionMs.
[[nodiscard]] QNetworkRequest outgoingRequest(const QUrl &url, const RequestDescription &request,
                                              const std::optional<QString> &authorization, int idleConnectionMs);

} // namespace tessaro::http
