/*
 * Checks how JSON is parsed and how single values are read from it. The strict readers have three
 * outcomes: a value, nothing for a missing or null key, and a JsonTypeError for another kind. The
 * fixture's object holds one key per situation, and the tables pair a key with its outcome, which
 * expectOutcome() compares with what the reader does. The last tests leave the fixture and go
 * through parse() and the UTF-8 conversions directly.
 */
#include "core/api/json/json_read.h"

#include "json_read_fixture.h"
#include "unit/utils/test_text.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tessaro::json;
using namespace tessaro::json_test;

namespace {

TEST_F(JsonReadTest, TextAcceptsOnlyStrings)
{
    // An empty text is a value and differs from Absent, which stands for both null and a missing
    // key.
    const std::vector<std::pair<const char *, Outcome<QString>>> cases = {
        {"text", QStringLiteral("ab\u200Cc")}, {"empty", QString()}, {"null", Absent{}}, {"missing", Absent{}},
        {"int", Throws{}}, {"real", Throws{}}, {"list", Throws{}}, {"object", Throws{}}, {"true", Throws{}},
    };
    // The reader is passed as a lambda so that it runs inside expectOutcome(), which catches the
    // type error and checks the key it names.
    for (const auto &[key, expected] : cases)
        expectOutcome(key, expected, [&] { return text(object, key); });
}

TEST_F(JsonReadTest, IntegerAcceptsOnlyIntegersWithinSignedRange)
{
    // Both ends of the qint64 range are read exactly. One past the top is a type error here, not a
    // value clamped to the maximum.
    const std::vector<std::pair<const char *, Outcome<qint64>>> cases = {
        {"int", qint64(7)},
        {"negative", std::numeric_limits<qint64>::min()},
        {"largest", std::numeric_limits<qint64>::max()},
        {"beyond", Throws{}}, // stored unsigned by the parser, but no qint64 holds it
        {"whole", Throws{}},  // 3.0 is a float
        {"real", Throws{}},
        {"text", Throws{}},
        {"trueText", Throws{}},
        {"true", Throws{}},
        {"null", Absent{}},
        {"missing", Absent{}},
    };
    for (const auto &[key, expected] : cases)
        expectOutcome(key, expected, [&] { return integer(object, key); });
}

TEST_F(JsonReadTest, ListAndObjectCheckTheirKind)
{
    // Addresses are compared, not contents: the reader points into the object itself, so its
    // result is usable only as long as the object lives.
    EXPECT_EQ(list(object, "list"), &object["list"]);
    EXPECT_EQ(list(object, "null"), nullptr);
    EXPECT_EQ(list(object, "missing"), nullptr);
    EXPECT_THROW(list(object, "object"), JsonTypeError);
    EXPECT_THROW(list(object, "text"), JsonTypeError);

    EXPECT_EQ(objectAt(object, "object"), &object["object"]);
    EXPECT_EQ(objectAt(object, "null"), nullptr);
    EXPECT_THROW(objectAt(object, "list"), JsonTypeError);
    // The key "empty" holds a text, and an empty text is still the wrong kind, not an absent
    // object.
    EXPECT_THROW(objectAt(object, "empty"), JsonTypeError);
}

TEST_F(JsonReadTest, FlagHoldsOnlyForJsonTrue)
{
    // Unlike the readers above, flag() does not throw on another kind: the number 1 and the text
    // "true" simply read as false.
    const std::vector<std::pair<const char *, bool>> cases = {
        {"true", true}, {"false", false}, {"one", false}, {"trueText", false}, {"null", false}, {"missing", false},
    };
    for (const auto &[key, expected] : cases)
        EXPECT_EQ(flag(object, key), expected) << key;
}

TEST_F(JsonReadTest, NullCountsAsAbsentAndNonObjectsHaveNoKeys)
{
    EXPECT_EQ(get(object, "null"), nullptr);
    EXPECT_EQ(get(object, "missing"), nullptr);
    EXPECT_EQ(get(object, "int"), &object["int"]);
    // Covers an array, a text equal to the key, null and a number. The strict text() gives nothing
    // here too, since a value without keys counts as lacking the key.
    for (const Json &notAnObject : {Json::array({1}), Json("int"), Json(), Json(7)}) {
        EXPECT_EQ(get(notAnObject, "int"), nullptr);
        EXPECT_EQ(text(notAnObject, "int"), std::nullopt);
        EXPECT_FALSE(flag(notAnObject, "int"));
    }
}

TEST_F(JsonReadTest, FirstPresentSkipsAbsentAndNullAndStopsAtEmptyText)
{
    struct Case {
        std::initializer_list<std::string_view> keys;
        const char *expected; // nullptr: none has a value
    };
    const std::vector<Case> cases = {
        {{"missing", "null", "empty", "text"}, "empty"},
        {{"null", "int", "text"}, "int"},
        {{"false", "text"}, "false"}, // false is a value too
        {{"missing", "null"}, nullptr},
        {{}, nullptr},
    };
    for (const Case &c : cases) {
        const Json *found = firstPresent(object, c.keys);
        EXPECT_EQ(found, c.expected ? &object[c.expected] : nullptr) << (c.expected ? c.expected : "none");
    }
}

TEST_F(JsonReadTest, ValueFormsNameTheGivenKeyInTheirError)
{
    const Json &elements = object["list"];
    EXPECT_EQ(asInteger(elements[0], "list[]"), 1);
    EXPECT_EQ(asText(elements[1], "list[]"), QStringLiteral("x"));
    EXPECT_EQ(asText(Json(), "list[]"), std::nullopt);
    try {
        // The element comes from "list", yet the error says "genres[]": the name is taken from the
        // caller, as a bare value does not know its key.
        asText(elements[0], "genres[]");
        ADD_FAILURE() << "no type error";
    } catch (const JsonTypeError &error) {
        EXPECT_EQ(error.key(), "genres[]");
        EXPECT_EQ(error.expectedKind(), "a text");
        EXPECT_STREQ(error.what(), "JSON key \"genres[]\" should hold a text but holds number");
    }
}

TEST(JsonParse, GivesNothingForBytesThatAreNotJson)
{
    // Covers empty input, cut-off input, trailing text and near-JSON. The failure is an empty
    // optional, so callers need no exception handling for it.
    for (const char *bytes : {"", "   ", "{", "{\"a\":1} trailing", "<html>", "{'a':1}", "[1,]", "NaN"})
        EXPECT_EQ(parse(QByteArrayView(bytes)), std::nullopt) << bytes;
    // The brace also ends the last hex escape; a hex digit in its place would be read as part of
    // the escape.
    EXPECT_EQ(parse(QByteArrayView("\xEF\xBB\xBF{\"a\":1}")).value()["a"], 1) << "a UTF-8 byte order mark is skipped";
}

TEST(JsonParse, KeepsKeyOrderAndTellsIntegersFromFloats)
{
    // Sorted keys would come out as alpha, mid, zeta, so this input tells the order of the text
    // from an alphabetical one.
    const Json object = *parse(R"({"zeta": 1, "alpha": 2.0, "mid": 3, "alpha": 4.0})");
    std::vector<std::string> keys;
    for (const auto &[key, value] : object.items())
        keys.push_back(key);
    // A repeated key keeps its first position and takes its last value.
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(object["alpha"], 4.0);
    // The kind is asked separately, because 4 and 4.0 compare equal as JSON numbers.
    EXPECT_TRUE(object["zeta"].is_number_integer());
    EXPECT_FALSE(object["alpha"].is_number_integer());
    EXPECT_EQ(object.dump(), R"({"zeta":1,"alpha":4.0,"mid":3})");
}

TEST(JsonUtf8, RoundTripsPersianTextWithJoiners)
{
    // The emoji takes two UTF-16 units in a QString but four bytes in UTF-8, so the conversion has
    // to join and split the pair.
    const QString persian = QStringLiteral("به\u200Cروزرسانی 😀");
    EXPECT_EQ(fromUtf8(toUtf8(persian)), persian);
    EXPECT_EQ(textForm(*parse(QByteArray("\"") + persian.toUtf8() + "\"")), persian);
    EXPECT_EQ(textForm(*parse(R"("\u0628\u0647\u200c")")), QStringLiteral("به\u200C"));
}

} // namespace
