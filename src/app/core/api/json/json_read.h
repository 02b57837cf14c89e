#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <nlohmann/json.hpp>

#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

// The one way the client reads the service's JSON. A key holding null counts as absent. Two rules for a key
// that holds another kind than the one read: strict readers fail the whole mapping with JsonTypeError, lenient
// ones (named so, and flag) read it as absent. Text-form readers take any kind in its written form.
namespace tessaro::json {

// Keeps the reply's key order and tells integers from floats (7 and 7.0 differ).
using Json = nlohmann::ordered_json;

// Keys listed for one value, the first present one winning.
using Keys = std::initializer_list<std::string_view>;

// A key read with a fixed kind held another kind. Not an HTTP failure: it passes through the catch of one.
class JsonTypeError : public std::runtime_error {
public:
    JsonTypeError(std::string_view key, std::string_view expectedKind, const Json &found);

    const std::string &key() const { return key_; }
    const std::string &expectedKind() const { return expectedKind_; }

private:
    std::string key_;
    std::string expectedKind_;
};

// The document, or none when the bytes are not JSON. Never throws.
std::optional<Json> parse(QByteArrayView bytes);

// The value of the key; nullptr when the value is not an object, the key is absent or holds null.
const Json *get(const Json &object, std::string_view key);
// Whether the key holds a value (not absent, not null).
bool has(const Json &object, std::string_view key);

// The value of the first key that has one (an empty text is a value and ends the search); nullptr when none has.
const Json *firstPresent(const Json &object, Keys keys);

// Strict readers: nothing when absent or null, JsonTypeError when the key holds another kind.
std::optional<QString> text(const Json &object, std::string_view key);
// The text, or the empty text when absent or null.
QString textOrEmpty(const Json &object, std::string_view key);
// The text when it is not empty.
std::optional<QString> nonEmptyText(const Json &object, std::string_view key);
// The text of the first key that has a value; an empty text is one and ends the search.
std::optional<QString> firstText(const Json &object, Keys keys);
// The value when it is a text, checked like text() but not yet turned into a QString.
const Json *textAt(const Json &object, std::string_view key);
// An integer only (3.0 is not one); a positive integer beyond the 64-bit signed range fails like another kind.
std::optional<qint64> integer(const Json &object, std::string_view key);
// Any JSON number.
std::optional<double> real(const Json &object, std::string_view key);
// Any JSON number, truncated toward zero and clamped to the 64-bit range.
std::optional<qint64> wholeNumber(const Json &object, std::string_view key);
const Json *list(const Json &object, std::string_view key);
// A list whose elements must all be objects (the error names the key followed by "[]").
const Json *objectList(const Json &object, std::string_view key);
const Json *objectAt(const Json &object, std::string_view key);
// The object, or an empty object when absent or null.
const Json &objectOrEmpty(const Json &object, std::string_view key);
// The object; JsonTypeError also when absent or null.
const Json &requiredObject(const Json &object, std::string_view key);

// The same checks on a value already in hand (a list element, a firstPresent result); keyForError names it in
// the error. Null gives nothing.
std::optional<QString> asText(const Json &value, std::string_view keyForError);
std::optional<qint64> asInteger(const Json &value, std::string_view keyForError);
const Json *asList(const Json &value, std::string_view keyForError);
const Json *asObject(const Json &value, std::string_view keyForError);
// An element of the list under listKey that must be an object (the error names listKey followed by "[]").
const Json &objectElement(const Json &element, std::string_view listKey);

// Lenient readers: another kind reads as absent.
// True only for the JSON value true (not 1, not "true").
bool flag(const Json &object, std::string_view key);
// An integer within the 64-bit signed range; 3.0, texts and larger integers read as absent.
std::optional<qint64> lenientInteger(const Json &object, std::string_view key);
const Json *lenientList(const Json &object, std::string_view key);
const Json *lenientObject(const Json &object, std::string_view key);
// What map makes of each object element of a list, in order; elements of another kind are passed over, and
// nullptr or a value that is not a list gives none.
template <typename Map>
QList<std::invoke_result_t<Map &, const Json &>> mapObjects(const Json *list, Map map)
{
    QList<std::invoke_result_t<Map &, const Json &>> records;
    if (!list || !list->is_array())
        return records;
    for (const Json &element : *list) {
        if (element.is_object())
            records.append(std::invoke(map, element));
    }
    return records;
}

// The written form of a value: a string unchanged, an integer in decimal, a float in its shortest round-trip
// form with at least one fractional digit (7.0, 720.0, 28.96, -0.0), switching to exponent form where
// ECMAScript does (1e+21, 5e-7; no ".0" added there); true/false; null as "null"; a list or object as compact
// JSON. A non-finite float, which only code can put into a value, gives NaN, Infinity or -Infinity.
QString textForm(const Json &value);
QString textForm(const Json *value); // nullptr: "null"
// The text form of a value that may be missing: nothing for nullptr.
std::optional<QString> textFormOrNone(const Json *value);
// The text form of the key's value, any kind; the empty text when absent or null.
QString textFormOrEmpty(const Json &object, std::string_view key);
// The text form of the first key that has a value, any kind; the fallback when none has.
QString firstTextForm(const Json &object, Keys keys, const QString &fallback = {});
// The trimmed text form of a value when that is not empty; nothing for nullptr.
std::optional<QString> nonBlankTextForm(const Json *value);
// The first value whose trimmed text form is not empty, trimmed: blank values do not end the search.
std::optional<QString> firstNonBlank(const Json &object, Keys keys);
std::optional<QString> firstNonBlank(std::initializer_list<const Json *> values);

// Any JSON number truncated toward zero and clamped to the 64-bit range; nothing for NaN, infinity or a value
// that is not a number.
std::optional<qint64> numberAsInteger(const Json &value);

// Optional sign and ASCII decimal digits with white space around ignored ("0042" is 42, never octal); with
// allowHexPrefix also a "0x"/"0X" hexadecimal form after the sign. Overflow or anything else gives nothing.
std::optional<qint64> integerText(QStringView text, bool allowHexPrefix = false);

// A decimal floating-point text (optional sign, digits with an optional fraction, optional exponent; "1." and
// ".5" included) with white space around ignored. NaN, infinity, hexadecimal forms and values too large for a
// double give nothing; a value too small for one gives zero of its sign.
std::optional<double> realText(QStringView text);

// Numbers of values of any kind, never failing; nothing for nullptr.
// The value's text form read as integerText: 2019.0 and "2019-2021" give nothing.
std::optional<qint64> textFormInteger(const Json *value, bool allowHexPrefix = false);
// A number truncated toward zero (numberAsInteger), else the text form read as integerText.
std::optional<qint64> numberOrIntegerText(const Json *value);
// A number as it is, else the text form read as realText.
std::optional<double> numberOrRealText(const Json *value);

// Whether a text value reads as the ASCII text; its bytes decide that without a QString where they can.
bool textEquals(const Json &text, std::string_view ascii);

QString fromUtf8(const std::string &utf8);
std::string toUtf8(const QString &text);

} // namespace tessaro::json
