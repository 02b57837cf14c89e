#include "core/api/json/json_read.h"

#include "core/utils/text_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tessaro::json {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The trimmed text as ASCII; nothing when it holds any other character (no number has one).
std::optional<std::string> asciiTrimmed(QStringView text)
{
    const QStringView trimmed = tessaro::trimWsView(text);
    std::string ascii;
    ascii.reserve(trimmed.size());
    for (const QChar c : trimmed) {
        if (c.unicode() > 0x7F)
            return std::nullopt;
        ascii += char(c.unicode());
    }
    return ascii;
}

// Whether a syntactically valid unsigned decimal text that a double cannot hold is tiny rather than huge: the
// power of ten of its first significant digit is negative.
bool isBelowDoubleRange(std::string_view unsignedText)
{
    const std::size_t e = unsignedText.find_first_of("eE");
    qint64 exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view written = unsignedText.substr(e + 1);
        const bool negative = !written.empty() && written.front() == '-';
        if (!written.empty() && (written.front() == '+' || written.front() == '-'))
            written.remove_prefix(1);
        const auto parsed = std::from_chars(written.data(), written.data() + written.size(), exponent);
        if (parsed.ec == std::errc::result_out_of_range)
            return negative;
        exponent = negative ? -exponent : exponent;
    }
    const std::string_view mantissa = unsignedText.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t firstSignificant = mantissa.find_first_not_of("0.");
    if (firstSignificant == std::string_view::npos)
        return true; // zero; from_chars never reports it out of range
    const qint64 power = firstSignificant < point ? qint64(point - firstSignificant) - 1
                                                  : -qint64(firstSignificant - point);
    return power + exponent < 0;
}

// Removes a leading "+" or "-"; true for "-".
bool takeSign(std::string_view &text)
{
    if (text.empty() || (text.front() != '-' && text.front() != '+'))
        return false;
    const bool negative = text.front() == '-';
    text.remove_prefix(1);
    return negative;
}

// integerText and realText of a text already trimmed and all ASCII.
std::optional<qint64> integerOfAscii(std::string_view rest, bool allowHexPrefix)
{
    const bool negative = takeSign(rest);
    int base = 10;
    if (allowHexPrefix && rest.size() > 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        base = 16;
        rest.remove_prefix(2);
    }
    const auto valid = base == 16 ? isHexDigit : isDigit;
    if (rest.empty() || !std::all_of(rest.begin(), rest.end(), valid))
        return std::nullopt;
    // The magnitude, then the sign: -2^63 fits, 2^63 does not.
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), magnitude, base);
    if (error != std::errc() || end != rest.data() + rest.size())
        return std::nullopt;
    constexpr std::uint64_t largest = std::uint64_t(std::numeric_limits<qint64>::max());
    if (magnitude > largest + (negative ? 1 : 0))
        return std::nullopt;
    return negative ? qint64(0 - magnitude) : qint64(magnitude);
}

std::optional<double> realOfAscii(std::string_view rest)
{
    const bool negative = takeSign(rest);
    // from_chars would also read "inf" and "nan"; a decimal text starts with a digit or a point.
    if (rest.empty() || !(isDigit(rest.front()) || rest.front() == '.'))
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value, std::chars_format::general);
    if (end != rest.data() + rest.size())
        return std::nullopt;
    if (error == std::errc::result_out_of_range && isBelowDoubleRange(rest))
        value = 0.0;
    else if (error != std::errc())
        return std::nullopt;
    return negative ? -value : value;
}

// The same of a JSON text, read from its bytes when they are ASCII.
std::optional<qint64> integerOfJsonText(const std::string &utf8, bool allowHexPrefix)
{
    if (tessaro::isAscii(utf8))
        return integerOfAscii(tessaro::trimAsciiWs(utf8), allowHexPrefix);
    return integerText(fromUtf8(utf8), allowHexPrefix);
}

std::optional<double> realOfJsonText(const std::string &utf8)
{
    if (tessaro::isAscii(utf8))
        return realOfAscii(tessaro::trimAsciiWs(utf8));
    return realText(fromUtf8(utf8));
}

} // namespace

std::optional<qint64> integerText(QStringView text, bool allowHexPrefix)
{
    const std::optional<std::string> ascii = asciiTrimmed(text);
    return ascii ? integerOfAscii(*ascii, allowHexPrefix) : std::nullopt;
}

std::optional<double> realText(QStringView text)
{
    const std::optional<std::string> ascii = asciiTrimmed(text);
    return ascii ? realOfAscii(*ascii) : std::nullopt;
}

std::optional<qint64> numberAsInteger(const Json &value)
{
    if (value.is_number_unsigned())
        return qint64(std::min<std::uint64_t>(value.get<std::uint64_t>(), std::uint64_t(INT64_MAX)));
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (!value.is_number_float())
        return std::nullopt;
    const double number = value.get<double>();
    if (!std::isfinite(number))
        return std::nullopt;
    // 2^63 is exact as a double; anything at or above it (or below -2^63) would overflow the cast.
    constexpr double limit = 9223372036854775808.0;
    if (number >= limit)
        return std::numeric_limits<qint64>::max();
    if (number < -limit)
        return std::numeric_limits<qint64>::min();
    return qint64(std::trunc(number));
}

// Only a text or an integer has a text form that reads as a number: a float's always has a point, an
// exponent or letters, and true, false, null, lists and objects start with neither a digit nor a point.
std::optional<qint64> textFormInteger(const Json *value, bool allowHexPrefix)
{
    if (!value)
        return std::nullopt;
    if (value->is_string())
        return integerOfJsonText(value->get_ref<const std::string &>(), allowHexPrefix);
    if (value->is_number_unsigned())
        return value->get<std::uint64_t>() > std::uint64_t(INT64_MAX) ? std::nullopt
                                                                     : std::optional<qint64>(value->get<std::int64_t>());
    if (value->is_number_integer())
        return value->get<std::int64_t>();
    return std::nullopt;
}

std::optional<qint64> numberOrIntegerText(const Json *value)
{
    if (value && value->is_number())
        return numberAsInteger(*value);
    return textFormInteger(value);
}

std::optional<double> numberOrRealText(const Json *value)
{
    if (!value)
        return std::nullopt;
    if (value->is_number())
        return value->get<double>();
    if (value->is_string())
        return realOfJsonText(value->get_ref<const std::string &>());
    return std::nullopt;
}

} // namespace tessaro::json
