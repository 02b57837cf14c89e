/*
 * Looks up single fields by key through json::get, where a key without a value counts as nothing
 * found.
 */
#include "core/api/mappers/playback_reading.h"

namespace tessaro::mapping {

using json::Json;

std::optional<QString> firstText(const Json &object, std::initializer_list<std::string_view> keys)
{
    for (const std::string_view key : keys) {
        if (const Json *value = json::get(object, key))
            return json::asText(*value, key);
    }
    return std::nullopt;
}

const Json *numberAt(const Json &object, std::string_view key)
{
    const Json *value = json::get(object, key);
    // An absent value passes as a valid answer, whereas a text such as "12" throws.
    if (value && !value->is_number())
        throw json::JsonTypeError(key, "a number", *value);
    return value;
}

} // namespace tessaro::mapping
