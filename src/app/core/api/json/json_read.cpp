/*
 * Reads typed values out of a JSON document by key. The lookups go through get, which folds a
 * value that is no object, a missing key and null into nullptr; a kind check such as asText or
 * numberAt then throws JsonTypeError on a mismatch. Values handed back as pointers lie inside the
 * caller's document, so they hold only while it lives unchanged.
 */
#include "core/api/json/json_read.h"

#include "core/utils/text_rules.h"

namespace tessaro::json {

namespace {

std::string describe(std::string_view key, std::string_view expectedKind, const Json &found)
{
    std::string message = "JSON key \"";
    message += key;
    message += "\" should hold ";
    message += expectedKind;
    message += " but holds ";
    // type_name() says just "number" for every number, which would not explain why an integer was
    // refused, so one past INT64_MAX gets its own wording.
    message += found.is_number_unsigned() && found.get<std::uint64_t>() > std::uint64_t(INT64_MAX)
        ? "an integer beyond 64 bits"
        : found.type_name();
    return message;
}

// The value of the key when it is a JSON number.
const Json *numberAt(const Json &object, std::string_view key)
{
    const Json *value = get(object, key);
    if (value && !value->is_number())
        throw JsonTypeError(key, "a number", *value);
    return value;
}

} // namespace

JsonTypeError::JsonTypeError(std::string_view key, std::string_view expectedKind, const Json &found)
    : std::runtime_error(describe(key, expectedKind, found)), key_(key), expectedKind_(expectedKind)
{
}

std::optional<Json> parse(QByteArrayView bytes)
{
    // The last argument turns exceptions off: a syntax error gives a discarded value instead. The
    // text "null" is a valid document and gives a JSON null, not none.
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

bool has(const Json &object, std::string_view key)
{
    return get(object, key) != nullptr;
}

const Json *firstPresent(const Json &object, Keys keys)
{
    // A null is passed over like a missing key: for the keys a and b, {"a": null, "b": 1} gives
    // the 1.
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
    // This test comes before the conversion, which would turn 9223372036854775808 into a negative
    // number. Small unsigned values pass: 7 is commonly stored as unsigned and is still an integer
    // here.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(INT64_MAX))
        throw JsonTypeError(keyForError, "an integer", value);
    if (!value.is_number_integer())
        throw JsonTypeError(keyForError, "an integer", value);
    return value.get<std::int64_t>();
}

const Json *asList(const Json &value, std::string_view keyForError)
{
    if (value.is_null())
        return nullptr;
    if (!value.is_array())
        throw JsonTypeError(keyForError, "a list", value);
    return &value;
}

const Json *asObject(const Json &value, std::string_view keyForError)
{
    if (value.is_null())
        return nullptr;
    if (!value.is_object())
        throw JsonTypeError(keyForError, "an object", value);
    return &value;
}

// Null fails here, unlike in asObject, so a list with a null among its objects is refused.
const Json &objectElement(const Json &element, std::string_view listKey)
{
    if (!element.is_object())
        throw JsonTypeError(std::string(listKey) + "[]", "an object", element);
    return element;
}

std::optional<QString> text(const Json &object, std::string_view key)
{
    const Json *value = get(object, key);
    return value ? asText(*value, key) : std::nullopt;
}

QString textOrEmpty(const Json &object, std::string_view key)
{
    return text(object, key).value_or(QString());
}

std::optional<QString> nonEmptyText(const Json &object, std::string_view key)
{
    std::optional<QString> found = text(object, key);
    return found && !found->isEmpty() ? found : std::nullopt;
}

std::optional<QString> firstText(const Json &object, Keys keys)
{
    // The first value that is not null settles the result even when its kind is wrong: {"a": 5,
    // "b": "x"} throws for a and does not go on to b.
    for (const std::string_view key : keys) {
        if (const Json *value = get(object, key))
            return asText(*value, key);
    }
    return std::nullopt;
}

const Json *textAt(const Json &object, std::string_view key)
{
    const Json *value = get(object, key);
    if (value && !value->is_string())
        throw JsonTypeError(key, "a text", *value);
    return value;
}

std::optional<qint64> integer(const Json &object, std::string_view key)
{
    const Json *value = get(object, key);
    return value ? asInteger(*value, key) : std::nullopt;
}

// Integers are converted as well: 7 gives 7.0, and beyond 2^53 neighbouring integers can end up as
// the same double.
std::optional<double> real(const Json &object, std::string_view key)
{
    const Json *value = numberAt(object, key);
    return value ? std::optional<double>(value->get<double>()) : std::nullopt;
}

std::optional<qint64> wholeNumber(const Json &object, std::string_view key)
{
    const Json *value = numberAt(object, key);
    return value ? numberAsInteger(*value) : std::nullopt;
}

const Json *list(const Json &object, std::string_view key)
{
    const Json *value = get(object, key);
    return value ? asList(*value, key) : nullptr;
}

const Json *objectList(const Json &object, std::string_view key)
{
    const Json *elements = list(object, key);
    if (elements) {
        // Every element is checked before any is mapped.
        for (const Json &element : *elements)
            objectElement(element, key);
    }
    return elements;
}

const Json *objectAt(const Json &object, std::string_view key)
{
    const Json *value = get(object, key);
    return value ? asObject(*value, key) : nullptr;
}

const Json &objectOrEmpty(const Json &object, std::string_view key)
{
    // Static because a reference to it is returned; a local object would be gone by then. All
    // callers without a value share this one.
    static const Json empty = Json::object();
    const Json *value = objectAt(object, key);
    return value ? *value : empty;
}

const Json &requiredObject(const Json &object, std::string_view key)
{
    const Json *value = objectAt(object, key);
    // nullptr becomes a JSON null here, so the error reads "but holds null" for a missing key as
    // well.
    if (!value)
        throw JsonTypeError(key, "an object", nullptr);
    return *value;
}

// The value must be a string, or get_ref throws the library's own type error; textAt gives such a
// value. For example, the bytes EF BB BF followed by "ok" differ from "ok" but decode to it, so
// they count as equal.
bool textEquals(const Json &text, std::string_view ascii)
{
    const std::string &bytes = text.get_ref<const std::string &>();
    if (bytes == ascii)
        return true;
    // Other ASCII bytes are other units; other bytes may still decode to it (a byte order mark is dropped).
    if (isAscii(bytes))
        return false;
    return fromUtf8(bytes) == QLatin1String(ascii.data(), qsizetype(ascii.size()));
}

// Bytes that are not valid UTF-8 become U+FFFD, so toUtf8 does not give the original bytes back
// for them.
QString fromUtf8(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

std::string toUtf8(const QString &text)
{
    return text.toStdString();
}

} // namespace tessaro::json
