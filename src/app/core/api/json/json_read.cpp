#include "core/api/json/json_read.h"

namespace tessaro::json {

namespace {

std::string describe(std::string_view key, std::string_view expectedKind, const Json &found)
{
    std::string message = "JSON key \"";
    message += key;
    message += "\" should hold ";
    message += expectedKind;
    message += " but holds ";
    message += found.is_number_unsigned() && found.get<std::uint64_t>() > std::uint64_t(INT64_MAX)
        ? "an integer beyond 64 bits"
        : found.type_name();
    return message;
}

} // namespace

JsonTypeError::JsonTypeError(std::string_view key, std::string_view expectedKind, const Json &found)
    : std::runtime_error(describe(key, expectedKind, found)), key_(key), expectedKind_(expectedKind)
{
}

std::optional<Json> parse(QByteArrayView bytes)
{
    Json document = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (document.is_discarded())
        return std::nullopt;
    return document;
}

const Json *get(const Json &object, std::string_view key)
{
    if (!object.is_object())
        return nullptr;
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return nullptr;
    return &*found;
}

const Json *firstPresent(const Json &object, std::initializer_list<std::string_view> keys)
{
    for (const std::string_view key : keys) {
        if (const Json *value = get(object, key))
            return value;
    }
    return nullptr;
}

std::optional<QString> asText(const Json &value, std::string_view keyForError)
{
    if (value.is_null())
        return std::nullopt;
    if (!value.is_string())
        throw JsonTypeError(keyForError, "a text", value);
    return fromUtf8(value.get_ref<const std::string &>());
}

std::optional<qint64> asInteger(const Json &value, std::string_view keyForError)
{
    if (value.is_null())
        return std::nullopt;
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(INT64_MAX))
        throw JsonTypeError(keyForError, "an integer", value);
    if (!value.is_number_integer())
        throw JsonTypeError(keyForError, "an integer", value);
    return value.get<std::int64_t>();
}

std::optional<QString> text(const Json &object, std::string_view key)
{
    const Json *value = get(object, key);
    return value ? asText(*value, key) : std::nullopt;
}

std::optional<qint64> integer(const Json &object, std::string_view key)
{
    const Json *value = get(object, key);
    return value ? asInteger(*value, key) : std::nullopt;
}

const Json *list(const Json &object, std::string_view key)
{
    const Json *value = get(object, key);
    if (value && !value->is_array())
        throw JsonTypeError(key, "a list", *value);
    return value;
}

const Json *objectAt(const Json &object, std::string_view key)
{
    const Json *value = get(object, key);
    if (value && !value->is_object())
        throw JsonTypeError(key, "an object", *value);
    return value;
}

bool flag(const Json &object, std::string_view key)
{
    const Json *value = get(object, key);
    return value && value->is_boolean() && value->get<bool>();
}

QString fromUtf8(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

std::string toUtf8(const QString &text)
{
    return text.toStdString();
}

} // namespace tessaro::json
