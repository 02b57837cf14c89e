/*
 * Reads keys without raising JsonTypeError. Each reader looks its key up with get and tests the
 * kind, so a caller cannot tell an absent key from one holding another kind.
 */
#include "core/api/json/json_read.h"

namespace tessaro::json {

bool flag(const Json &object, std::string_view key)
{
    const Json *value = get(object, key);
    return value && value->is_boolean() && value->get<bool>();
}

std::optional<qint64> lenientInteger(const Json &object, std::string_view key)
{
    const Json *value = get(object, key);
    if (!value || !value->is_number_integer())
        return std::nullopt;
    // is_number_integer holds for unsigned values too; 9223372036854775808 would come out negative
    // from the conversion below.
    if (value->is_number_unsigned() && value->get<std::uint64_t>() > std::uint64_t(INT64_MAX))
        return std::nullopt;
    return value->get<std::int64_t>();
}

const Json *lenientList(const Json &object, std::string_view key)
{
    const Json *value = get(object, key);
    return value && value->is_array() ? value : nullptr;
}

const Json *lenientObject(const Json &object, std::string_view key)
{
    const Json *value = get(object, key);
    return value && value->is_object() ? value : nullptr;
}

} // namespace tessaro::json
