#pragma once

#include "core/api/json/json_read.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace tessaro::http {

// application/json, text/json or any "+json" type, parameters and case ignored.
[[nodiscard]] bool isJsonContentType(QByteArrayView contentType);

// The body as the client answers it: JSON for a JSON content type, a JSON string holding the text of
// any other reply, null for an empty one. None when a JSON content type holds something that is not JSON.
[[nodiscard]] std::optional<json::Json> decodeReplyBody(QByteArrayView contentType, const QByteArray &bytes);

// A request body as sent: compact JSON in the body's own key order, whole floats with ".0".
[[nodiscard]] QByteArray encodeRequestBody(const json::Json &body);

} // namespace tessaro::http
