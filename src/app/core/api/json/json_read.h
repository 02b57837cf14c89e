#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The one way the client reads the service's JSON. A key holding null counts as absent; a key read with a fixed
// kind (text, integer, list, object) that holds another kind fails the whole mapping with JsonTypeError.
namespace tessaro::json {

// Keeps the reply's key order and tells integers from floats (7 and 7.0 differ).
using Json = nlohmann::ordered_json;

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

// The value of the first key that has one (an empty text is a value and ends the search); nullptr when none has.
const Json *firstPresent(const Json &object, std::initializer_list<std::string_view> keys);

// Strict readers: nothing when absent or null, JsonTypeError when the key holds another kind.
std::optional<QString> text(const Json &object, std::string_view key);
// An integer only (3.0 is not one); a positive integer beyond the 64-bit signed range fails like another kind.
std::optional<qint64> integer(const Json &object, std::string_view key);
const Json *list(const Json &object, std::string_view key);
const Json *objectAt(const Json &object, std::string_view key);

// True only for the JSON value true (not 1, not "true").
bool flag(const Json &object, std::string_view key);

// The same checks on a value already in hand (a list element, a firstPresent result); keyForError names it in
// the error. Null gives nothing.
std::optional<QString> asText(const Json &value, std::string_view keyForError);
std::optional<qint64> asInteger(const Json &value, std::string_view keyForError);

// The written form of a value: a string unchanged, an integer in decimal, a float in its shortest round-trip
// form with at least one fractional digit (7.0, 720.0, 28.96, -0.0), switching to exponent form where
// ECMAScript does (1e+21, 5e-7; no ".0" added there); true/false; null as "null"; a list or object as compact
// JSON. A non-finite float, which only code can put into a value, gives NaN, Infinity or -Infinity.
QString textForm(const Json &value);
QString textForm(const Json *value); // nullptr: "null"
// The text form of a value that may be missing: nothing for nullptr.
std::optional<QString> textFormOrNone(const Json *value);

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

QString fromUtf8(const std::string &utf8);
std::string toUtf8(const QString &text);

} // namespace tessaro::json
