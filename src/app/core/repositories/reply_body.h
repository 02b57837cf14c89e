#pragma once

#include "core/api/json/json_read.h"

#include <string_view>

namespace tessaro {

// The reply body as a JSON object; JsonTypeError for any other body, none included.
const json::Json &objectBody(const json::Json &body);
// As objectBody, but no body (null) reads as an empty object.
const json::Json &objectBodyOrEmpty(const json::Json &body);
// The object under the key; JsonTypeError when it is absent, null or of another kind.
const json::Json &requiredObject(const json::Json &object, std::string_view key);
// The object under the key, an empty object when absent or null; JsonTypeError for another kind.
const json::Json &objectOrEmpty(const json::Json &object, std::string_view key);

} // namespace tessaro
