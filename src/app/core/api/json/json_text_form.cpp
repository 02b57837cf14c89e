#include "core/api/json/json_read.h"

#include "core/utils/text_rules.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace tessaro::json {

namespace {

// The shortest digits that read back to the value, laid out as ECMAScript's Number::toString does (plain
// notation for decimal exponents from -6 to 20), with ".0" added to a whole number in plain notation.
QString floatText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");

    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    const std::string_view scientific(buffer, written.ptr - buffer); // d[.ddd]e±XX
    const std::size_t e = scientific.find('e');
    std::string digits(scientific.substr(0, e));
    if (digits.size() > 1)
        digits.erase(1, 1); // the point after the first digit
    std::string_view exponentText = scientific.substr(e + 1);
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    const int k = int(digits.size());
    const int n = exponent + 1; // where the decimal point falls, counted from the left of the digits

    std::string out = std::signbit(value) ? "-" : "";
    if (k <= n && n <= 21) {
        out += digits + std::string(n - k, '0') + ".0";
    } else if (0 < n && n <= 21) {
        out += digits.substr(0, n) + '.' + digits.substr(n);
    } else if (-6 < n && n <= 0) {
        out += "0." + std::string(-n, '0') + digits;
    } else {
        out += digits.substr(0, 1);
        if (k > 1)
            out += '.' + digits.substr(1);
        out += (n - 1 < 0 ? "e-" : "e+") + std::to_string(std::abs(n - 1));
    }
    return QString::fromLatin1(out);
}

// What QString::number writes, without its locale machinery: the ids of every card pass through here.
template <typename Integer>
QString decimalText(Integer value)
{
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    return QString::fromLatin1(digits, written.ptr - digits);
}

} // namespace

QString textForm(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::string:
        return fromUtf8(value.get_ref<const std::string &>());
    case Json::value_t::number_integer:
        return decimalText(value.get<std::int64_t>());
    case Json::value_t::number_unsigned:
        return decimalText(value.get<std::uint64_t>());
    case Json::value_t::number_float:
        return floatText(value.get<double>());
    case Json::value_t::boolean:
        return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    case Json::value_t::null:
        return QStringLiteral("null");
    default:
        // A list or object; a string built in code may hold broken UTF-8, which must not throw here.
        return fromUtf8(value.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
}

QString textForm(const Json *value)
{
    return value ? textForm(*value) : QStringLiteral("null");
}

std::optional<QString> textFormOrNone(const Json *value)
{
    if (!value)
        return std::nullopt;
    return textForm(*value);
}

QString textFormOrEmpty(const Json &object, std::string_view key)
{
    return textFormOrNone(get(object, key)).value_or(QString());
}

QString firstTextForm(const Json &object, Keys keys, const QString &fallback)
{
    return textFormOrNone(firstPresent(object, keys)).value_or(fallback);
}

std::optional<QString> nonBlankTextForm(const Json *value)
{
    if (!value)
        return std::nullopt;
    QString text = trimWs(textForm(*value));
    return text.isEmpty() ? std::nullopt : std::optional<QString>(std::move(text));
}

std::optional<QString> firstNonBlank(const Json &object, Keys keys)
{
    for (const std::string_view key : keys) {
        if (std::optional<QString> text = nonBlankTextForm(get(object, key)))
            return text;
    }
    return std::nullopt;
}

std::optional<QString> firstNonBlank(std::initializer_list<const Json *> values)
{
    for (const Json *value : values) {
        if (std::optional<QString> text = nonBlankTextForm(value))
            return text;
    }
    return std::nullopt;
}

} // namespace tessaro::json
