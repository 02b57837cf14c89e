// Each family of readers side by side: the strict readers fail on another kind, the lenient ones read it as
// absent, and the text-form ones take any kind in its written form.
#include "core/api/json/json_read.h"

#include "json_read_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace tessaro::json;
using namespace tessaro::json_test;

namespace {

TEST_F(JsonReadTest, TextReaders)
{
    struct Case {
        const char *key;
        std::string textOrEmpty, nonEmptyText, textFormOrEmpty, nonBlankTextForm;
    };
    const std::vector<Case> cases = {
        {"text", "\"ab\u200Cc\"", "\"ab\u200Cc\"", "\"ab\u200Cc\"", "\"ab\u200Cc\""},
        {"empty", "\"\"", "none", "\"\"", "none"},
        {"blank", "\" \uFEFF \"", "\" \uFEFF \"", "\" \uFEFF \"", "none"},
        {"padded", "\"  ab  \"", "\"  ab  \"", "\"  ab  \"", "\"ab\""},
        {"null", "\"\"", "none", "\"\"", "none"},
        {"missing", "\"\"", "none", "\"\"", "none"},
        {"int", "error int", "error int", "\"7\"", "\"7\""},
        {"whole", "error whole", "error whole", "\"3.0\"", "\"3.0\""},
        {"true", "error true", "error true", "\"true\"", "\"true\""},
        {"list", "error list", "error list", R"("[1,\"x\"]")", R"("[1,\"x\"]")"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(outcome([&] { return textOrEmpty(object, c.key); }), c.textOrEmpty);
        EXPECT_EQ(outcome([&] { return nonEmptyText(object, c.key); }), c.nonEmptyText);
        EXPECT_EQ(outcome([&] { return textFormOrEmpty(object, c.key); }), c.textFormOrEmpty);
        EXPECT_EQ(outcome([&] { return nonBlankTextForm(get(object, c.key)); }), c.nonBlankTextForm);
    }
}

TEST_F(JsonReadTest, NumberReaders)
{
    struct Case {
        const char *key;
        // Strict: real, wholeNumber. Lenient: lenientInteger. Any kind: textFormInteger, numberOrIntegerText,
        // numberOrRealText.
        std::array<std::string, 6> read;
    };
    const std::string big = "9.223372036854776e+18";
    const std::vector<Case> cases = {
        {"int", {"7.0", "7", "7", "7", "7", "7.0"}},
        {"negative", {"-" + big, "-9223372036854775808", "-9223372036854775808", "-9223372036854775808",
                      "-9223372036854775808", "-" + big}},
        {"largest", {big, "9223372036854775807", "9223372036854775807", "9223372036854775807",
                     "9223372036854775807", big}},
        // Above INT64_MAX: a number, clamped where it is truncated, but no integer.
        {"beyond", {big, "9223372036854775807", "none", "none", "9223372036854775807", big}},
        // 3.0 is not an integer: only the readers that truncate numbers take it.
        {"whole", {"3.0", "3", "none", "none", "3", "3.0"}},
        {"real", {"7.5", "7", "none", "none", "7", "7.5"}},
        {"negativeReal", {"-7.5", "-7", "none", "none", "-7", "-7.5"}},
        {"intText", {"error intText", "error intText", "none", "42", "42", "42.0"}},
        {"hexText", {"error hexText", "error hexText", "none", "none", "none", "none"}},
        {"realText", {"error realText", "error realText", "none", "none", "none", "7.5"}},
        {"true", {"error true", "error true", "none", "none", "none", "none"}},
        {"null", {"none", "none", "none", "none", "none", "none"}},
        {"missing", {"none", "none", "none", "none", "none", "none"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        const Json *value = get(object, c.key);
        EXPECT_EQ(outcome([&] { return real(object, c.key); }), c.read[0]);
        EXPECT_EQ(outcome([&] { return wholeNumber(object, c.key); }), c.read[1]);
        EXPECT_EQ(outcome([&] { return lenientInteger(object, c.key); }), c.read[2]);
        EXPECT_EQ(outcome([&] { return textFormInteger(value); }), c.read[3]);
        EXPECT_EQ(outcome([&] { return numberOrIntegerText(value); }), c.read[4]);
        EXPECT_EQ(outcome([&] { return numberOrRealText(value); }), c.read[5]);
    }
    EXPECT_EQ(textFormInteger(get(object, "hexText"), true), 31) << "only where a hexadecimal form is allowed";
}

TEST_F(JsonReadTest, ListAndObjectReaders)
{
    struct Case {
        const char *key;
        std::string list, objectList, lenientList;
        std::string objectAt, objectOrEmpty, requiredObject, lenientObject;
    };
    const std::string objects = R"([{"a":1},{"b":2}])";
    const std::vector<Case> cases = {
        {"objects", objects, objects, objects, "error objects", "error objects", "error objects", "none"},
        // An element that is no object names the list followed by "[]".
        {"list", R"([1,"x"])", "error list[]", R"([1,"x"])", "error list", "error list", "error list", "none"},
        {"object", "error object", "error object", "none", R"({"a":1})", R"({"a":1})", R"({"a":1})", R"({"a":1})"},
        {"null", "none", "none", "none", "none", "{}", "error null", "none"},
        {"missing", "none", "none", "none", "none", "{}", "error missing", "none"},
        {"text", "error text", "error text", "none", "error text", "error text", "error text", "none"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(outcome([&] { return list(object, c.key); }), c.list);
        EXPECT_EQ(outcome([&] { return objectList(object, c.key); }), c.objectList);
        EXPECT_EQ(outcome([&] { return lenientList(object, c.key); }), c.lenientList);
        EXPECT_EQ(outcome([&] { return objectAt(object, c.key); }), c.objectAt);
        EXPECT_EQ(outcome([&]() -> const Json & { return objectOrEmpty(object, c.key); }), c.objectOrEmpty);
        EXPECT_EQ(outcome([&]() -> const Json & { return requiredObject(object, c.key); }), c.requiredObject);
        EXPECT_EQ(outcome([&] { return lenientObject(object, c.key); }), c.lenientObject);
    }

    // The lenient way through a list: what is no object is passed over, what is no list gives nothing.
    const auto dumps = [](const Json *value) {
        return mapObjects(value, [](const Json &element) { return element.dump(); });
    };
    EXPECT_EQ(dumps(get(object, "mixed")), (QList<std::string>{R"({"a":1})", R"({"b":2})"}));
    EXPECT_TRUE(dumps(get(object, "object")).isEmpty());
    EXPECT_TRUE(dumps(nullptr).isEmpty());
}

TEST_F(JsonReadTest, FirstPresentChains)
{
    struct Case {
        std::initializer_list<std::string_view> keys;
        // firstText reads texts strictly, firstTextForm any kind (here with the fallback "-"), and
        // firstNonBlank passes over blank values, trimming the one it takes.
        std::string firstText, firstTextForm, firstNonBlank;
    };
    // An array, not a vector: each case's key list must live as long as the case.
    const Case cases[] = {
        // Null counts as absent; an empty text is present and ends the first two chains.
        {{"missing", "null", "empty", "text"}, "\"\"", "\"\"", "\"ab\u200Cc\""},
        {{"blank", "padded"}, "\" \uFEFF \"", "\" \uFEFF \"", "\"ab\""},
        {{"null", "int", "text"}, "error int", "\"7\"", "\"7\""},
        {{"false", "text"}, "error false", "\"false\"", "\"false\""},
        {{"missing", "null"}, "none", "\"-\"", "none"},
        {{}, "none", "\"-\"", "none"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.firstText);
        EXPECT_EQ(outcome([&] { return firstText(object, c.keys); }), c.firstText);
        EXPECT_EQ(outcome([&] { return firstTextForm(object, c.keys, QStringLiteral("-")); }), c.firstTextForm);
        EXPECT_EQ(outcome([&] { return firstNonBlank(object, c.keys); }), c.firstNonBlank);
    }
    EXPECT_EQ(firstNonBlank({nullptr, get(object, "blank"), get(object, "padded")}), QStringLiteral("ab"));
}

} // namespace
