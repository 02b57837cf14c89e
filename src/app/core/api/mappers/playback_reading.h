#pragma once

#include "core/api/json/json_read.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <string_view>

// Reading rules of the playback, history and chart mappers besides those of LumoraMappers.
namespace tessaro::mapping {

// The text of the first key that has a value, read strictly as text (an empty text ends the search).
std::optional<QString> firstText(const json::Json &object, std::initializer_list<std::string_view> keys);

// The value of the key when it is a JSON number; nullptr when absent or null; JsonTypeError for another kind.
const json::Json *numberAt(const json::Json &object, std::string_view key);

} // namespace tessaro::mapping
