#include "core/repositories/reply_body.h"

namespace tessaro {

namespace {
const json::Json &emptyObject()
{
    static const json::Json empty = json::Json::object();
    return empty;
}
constexpr std::string_view kBody = "(reply body)";
constexpr std::string_view kAnObject = "an object";
} // namespace

const json::Json &objectBody(const json::Json &body)
{
    if (!body.is_object())
        throw json::JsonTypeError(kBody, kAnObject, body);
    return body;
}

const json::Json &objectBodyOrEmpty(const json::Json &body)
{
    return body.is_null() ? emptyObject() : objectBody(body);
}

const json::Json &requiredObject(const json::Json &object, std::string_view key)
{
    const json::Json *value = json::objectAt(object, key);
    if (!value)
        throw json::JsonTypeError(key, kAnObject, nullptr);
    return *value;
}

const json::Json &objectOrEmpty(const json::Json &object, std::string_view key)
{
    const json::Json *value = json::objectAt(object, key);
    return value ? *value : emptyObject();
}

} // namespace tessaro
