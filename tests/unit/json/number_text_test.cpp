/*
 * Covers three ways to a number. integerText() and realText() take a text that has to be a number
 * as a whole, apart from white space around it, or give nothing. numberAsInteger() takes a parsed
 * JSON value and bends it to fit: the text 9223372036854775808 gives nothing, while the JSON
 * number with the same digits becomes kMax.
 */
#include "core/api/json/json_read.h"

#include "unit/utils/test_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tessaro::json;

namespace {

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

// An empty expected value means the text is refused as a whole; no leading digits are salvaged
// from it, as "12abc" shows.
struct IntegerCase {
    const char16_t *text;
    bool allowHex;
    std::optional<qint64> expected;
};

TEST(IntegerText, ReadsSignedDecimalDigitsOnly)
{
    // White space is dropped at both ends, Unicode spaces and U+FEFF included, but not after a
    // sign or between digits. The sign stands before the hex prefix, so "-0x10" is -16 and "0x-1"
    // is nothing. Hex digits give a magnitude, not a bit pattern: 0x8000000000000000 is 2^63 and
    // too large, while with a minus it is exactly kMin. Allowing hex leaves "0042" decimal.
    const std::vector<IntegerCase> cases = {
        {u"42", false, 42},
        {u"0042", false, 42}, // never octal
        {u"010", false, 10},
        {u"+7", false, 7},
        {u"-7", false, -7},
        {u"-0", false, 0},
        {u" 7\t\n", false, 7},
        {u"\u00A0\u3000-12\u2028", false, -12},
        {u"\uFEFF 2019 \uFEFF", false, 2019},
        {u"\u00857\u205F", false, 7},
        {u"\u200C7", false, std::nullopt}, // a joiner is not white space
        {u"- 7", false, std::nullopt},
        {u"+-7", false, std::nullopt},
        {u"7 7", false, std::nullopt},
        {u"7.0", false, std::nullopt},
        {u"1e3", false, std::nullopt},
        {u"12abc", false, std::nullopt},
        {u"2019-05-01", false, std::nullopt},
        {u"", false, std::nullopt},
        {u"  ", false, std::nullopt},
        {u"+", false, std::nullopt},
        {u"-", false, std::nullopt},
        {u"\u06F1\u06F2", false, std::nullopt}, // Persian digits are not decimal digits here
        {u"\u0661", false, std::nullopt},
        {u"９", false, std::nullopt},
        {u"9223372036854775807", false, kMax},
        {u"-9223372036854775808", false, kMin},
        {u"9223372036854775808", false, std::nullopt},
        {u"-9223372036854775809", false, std::nullopt},
        {u"99999999999999999999999", false, std::nullopt},
        {u"0x1F", false, std::nullopt},
        {u"0x1F", true, 31},
        {u"0X1f", true, 31},
        {u" -0x10 ", true, -16},
        {u"+0x10", true, 16},
        {u"0x", true, std::nullopt},
        {u"0x-1", true, std::nullopt},
        {u"0xG", true, std::nullopt},
        {u"0x7FFFFFFFFFFFFFFF", true, kMax},
        {u"0x8000000000000000", true, std::nullopt},
        {u"-0x8000000000000000", true, kMin},
        {u"0042", true, 42},
        {u"x1F", true, std::nullopt},
    };
    for (const IntegerCase &c : cases) {
        const QString text = utf16(c.text);
        EXPECT_EQ(integerText(text, c.allowHex), c.expected) << ::testing::PrintToString(text) << " hex " << c.allowHex;
    }
}

struct RealCase {
    const char16_t *text;
    std::optional<double> expected;
};

TEST(RealText, ReadsDecimalFloatingPointTextOnly)
{
    // Digits may be missing on one side of the point, but not on both. The two ends of the range
    // differ: a number too small becomes zero, as 1e-400 does, while one too large, such as 2e308,
    // gives nothing because no finite double holds it.
    const std::vector<RealCase> cases = {
        {u"7.8", 7.8},
        {u" 7.8 ", 7.8},
        {u"\uFEFF7.5\u00A0", 7.5},
        {u"\u2003-2.25\u3000", -2.25},
        {u"8", 8.0},
        {u"1.", 1.0},
        {u".5", 0.5},
        {u"-.5", -0.5},
        {u"+2.5", 2.5},
        {u"1e3", 1000.0},
        {u"1E-2", 0.01},
        {u"2.5e+2", 250.0},
        {u"0007.50", 7.5},
        {u"1e-400", 0.0}, // below the smallest double: zero
        {u"0.0000001e-320", 0.0},
        {u"1e400", std::nullopt}, // would be infinite
        {u"2e308", std::nullopt},
        {u"N/A", std::nullopt},
        {u"nan", std::nullopt},
        {u"NaN", std::nullopt},
        {u"inf", std::nullopt},
        {u"-inf", std::nullopt},
        {u"Infinity", std::nullopt},
        {u"0x1p3", std::nullopt},
        {u"0x10", std::nullopt},
        {u"7,5", std::nullopt},
        {u"7.5.1", std::nullopt},
        {u"", std::nullopt},
        {u" ", std::nullopt},
        {u".", std::nullopt},
        {u"-", std::nullopt},
        {u"e5", std::nullopt},
        {u"1e", std::nullopt},
        {u"1e+", std::nullopt},
        {u"- 1", std::nullopt},
        {u"+-1", std::nullopt},
        {u"1 2", std::nullopt},
        {u"\u06F7.\u06F5", std::nullopt},
        {u"7.5\u200C", std::nullopt},
    };
    for (const RealCase &c : cases) {
        const QString text = utf16(c.text);
        // Exact comparison works because the text and the literal in the table both round to the
        // nearest double. It cannot see the sign of a zero, which the next test checks.
        EXPECT_EQ(realText(text), c.expected) << ::testing::PrintToString(text);
    }
}

TEST(RealText, KeepsTheSignOfZero)
{
    EXPECT_TRUE(std::signbit(realText(u"-0").value()));
    // The minus survives even when the number is too small to hold and becomes zero.
    EXPECT_TRUE(std::signbit(realText(u"-1e-400").value()));
    EXPECT_FALSE(std::signbit(realText(u"1e-400").value()));
    // The smallest positive double is about 4.94e-324, and 4.9e-324 rounds to it instead of
    // falling to zero.
    EXPECT_EQ(realText(u"4.9e-324"), std::numeric_limits<double>::denorm_min());
}

TEST(NumberAsInteger, TruncatesTowardZeroAndClamps)
{
    // The fraction is cut off, not rounded: 3.7 gives 3 and -3.7 gives -3. Finite numbers beyond
    // the range stop at kMax or kMin, so 1e300 gives kMax, but infinity and NaN give nothing. A
    // text is not converted here, even when it holds digits.
    const std::vector<std::pair<Json, std::optional<qint64>>> cases = {
        {*parse("42"), 42},
        {*parse("-42"), -42},
        {*parse("3.7"), 3},
        {*parse("-3.7"), -3},
        {*parse("-0.9"), 0},
        {*parse("12.5"), 12},
        {*parse("18446744073709551615"), kMax},
        {*parse("9223372036854775808"), kMax},
        {*parse("9.3e18"), kMax},
        {*parse("9223372036854775807.0"), kMax}, // the double is 2^63
        {*parse("-9223372036854775808.0"), kMin},
        {*parse("-1e30"), kMin},
        {*parse("1e300"), kMax},
        {*parse(R"("42")"), std::nullopt},
        {*parse("true"), std::nullopt},
        {*parse("null"), std::nullopt},
        {*parse("[1]"), std::nullopt},
        {Json(std::numeric_limits<double>::quiet_NaN()), std::nullopt},
        {Json(std::numeric_limits<double>::infinity()), std::nullopt},
    };
    for (const auto &[value, expected] : cases)
        EXPECT_EQ(numberAsInteger(value), expected) << value.dump();
}

} // namespace
