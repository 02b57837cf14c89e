#pragma once

#include "core/api/json/json_read.h"

#include <string_view>

namespace tessaro {

// The reply body as a JSON object; JsonTypeError for any other body, none included.
const json::Json &objectBody(const json::Json &body);
// As objectBody, but no body (null) reads as an empty object.
const json::Json &objectBodyOrEmpty(const json::Json &body);

} // namespace tessaro
