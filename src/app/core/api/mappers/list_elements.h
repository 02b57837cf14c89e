#pragma once

#include "core/api/json/json_read.h"

#include <string_view>

namespace tessaro::mapping {

// An element of the list under listKey that must be an object; JsonTypeError otherwise.
const json::Json &objectElement(const json::Json &element, std::string_view listKey);

} // namespace tessaro::mapping
