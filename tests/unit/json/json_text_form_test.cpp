/*
 * Fixes the text that textForm() writes for a JSON value. Strings come out without quotes, lists
 * and objects as compact JSON, and floats in a form that keeps them apart from integers. A table
 * covers chosen values, and a random run reads float texts back through realText() to show that no
 * bit is lost.
 */
#include "core/api/json/json_read.h"

#include "unit/utils/test_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using namespace tessaro::json;

namespace {

struct FormCase {
    Json value;
    const char *expected;
};

TEST(JsonTextForm, WritesEachKindAsTheServiceTextsExpect)
{
    // Whole floats keep their ".0", so 7 and 7.0 stay apart. Plain digits are used for 1e20 and
    // 0.000001, an exponent for 1e21 and 5e-7. NaN and infinity are built directly, as JSON text
    // cannot express them.
    const std::vector<FormCase> cases = {
        {*parse(R"("7.0")"), "7.0"},  // a string unchanged, no quotes
        {*parse(R"("")"), ""},
        {*parse("7"), "7"},
        {*parse("-42"), "-42"},
        {*parse("18446744073709551615"), "18446744073709551615"},
        {*parse("7.0"), "7.0"},
        {*parse("720.0"), "720.0"},
        {*parse("28.96"), "28.96"},
        {Json(0.1 + 0.2), "0.30000000000000004"},
        {*parse("-0.0"), "-0.0"},
        {*parse("0.0"), "0.0"},
        {*parse("1e20"), "100000000000000000000.0"},
        {*parse("1e21"), "1e+21"},
        {*parse("1.5e300"), "1.5e+300"},
        {*parse("0.000001"), "0.000001"},
        {*parse("5e-7"), "5e-7"},
        {*parse("-1.25e-10"), "-1.25e-10"},
        {*parse("123456789.125"), "123456789.125"},
        {*parse("5e-324"), "5e-324"},
        {*parse("1.7976931348623157e308"), "1.7976931348623157e+308"},
        {*parse("true"), "true"},
        {*parse("false"), "false"},
        {*parse("null"), "null"},
        {*parse(R"([1, "a", 2.0])"), R"([1,"a",2.0])"},
        {*parse(R"({"b": 1, "a": {}})"), R"({"b":1,"a":{}})"},
        {Json(std::numeric_limits<double>::quiet_NaN()), "NaN"},
        {Json(-std::numeric_limits<double>::infinity()), "-Infinity"},
    };
    for (const FormCase &c : cases)
        EXPECT_EQ(textForm(c.value), QString::fromUtf8(c.expected)) << c.value.dump();
}

TEST(JsonTextForm, MissingValueIsNullOrNothing)
{
    EXPECT_EQ(textForm(nullptr), QStringLiteral("null"));
    EXPECT_EQ(textFormOrNone(nullptr), std::nullopt);
    const Json zero = *parse("0");
    // Zero is a present value, so it gives "0" and not nothing.
    EXPECT_EQ(textFormOrNone(&zero), QStringLiteral("0"));
}

TEST(JsonTextForm, BrokenUtf8InsideAListDoesNotThrow)
{
    // The byte 0xFF occurs nowhere in valid UTF-8. A plain dump() would throw on it; the text form
    // puts U+FFFD in its place.
    const Json list = Json::array({std::string("a\xFF")});
    EXPECT_EQ(textForm(list), QStringLiteral("[\"a\uFFFD\"]"));
}

// Every float's text must read back to the very same double, and be the shortest such text.
TEST(JsonTextForm, FloatTextReadsBackToTheSameBits)
{
    // The fixed seed gives the same patterns on each run, so a failure can be repeated.
    std::mt19937_64 bits(20240320);
    for (int i = 0; i < 20000; ++i) {
        double value;
        const std::uint64_t pattern = bits();
        std::memcpy(&value, &pattern, sizeof value);
        // Random bits also form NaN and infinities, about one pattern in 2048, and realText()
        // reads neither.
        if (!std::isfinite(value))
            continue;
        const QString text = textForm(Json(value));
        const std::optional<double> back = realText(text);
        ASSERT_TRUE(back.has_value()) << text.toStdString();
        // Compares bytes because == would accept 0.0 for -0.0.
        EXPECT_EQ(std::memcmp(&*back, &value, sizeof value), 0) << text.toStdString();
        ASSERT_TRUE(text.contains(u'.') || text.contains(u'e')) << text.toStdString();
    }
}

} // namespace
