#pragma once

#include "core/api/json/json_read.h"

#include <QString>

#include <initializer_list>
#include <string_view>

// Field readers of the account data mappers.
namespace tessaro::mapping {

// The text under the key, read strictly; empty when absent or null.
inline QString textOrEmpty(const json::Json &object, std::string_view key)
{
    return json::text(object, key).value_or(QString());
}

// The first present key, read strictly as text; an empty text is present and ends the search. Empty when
// no key is present.
inline QString firstText(const json::Json &object, std::initializer_list<std::string_view> keys)
{
    for (const std::string_view key : keys) {
        if (const json::Json *value = json::get(object, key))
            return json::asText(*value, key).value_or(QString());
    }
    return {};
}

// The text form of the first present key, any kind; the fallback when none is present.
inline QString firstTextForm(const json::Json &object, std::initializer_list<std::string_view> keys,
                             const QString &fallback = {})
{
    return json::textFormOrNone(json::firstPresent(object, keys)).value_or(fallback);
}

} // namespace tessaro::mapping
