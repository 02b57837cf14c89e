/*
 * Narrows a reply body to a JSON object, handing back a reference to the caller's own body, not a
 * copy.
 */
#include "core/repositories/reply_body.h"

namespace tessaro {

namespace {
constexpr std::string_view kBody = "(reply body)";
} // namespace

const json::Json &objectBody(const json::Json &body)
{
    if (!body.is_object())
        throw json::JsonTypeError(kBody, "an object", body);
    return body;
}

const json::Json &objectBodyOrEmpty(const json::Json &body)
{
    // Static, so the returned reference outlives the call.
    static const json::Json empty = json::Json::object();
    return body.is_null() ? empty : objectBody(body);
}

} // namespace tessaro
