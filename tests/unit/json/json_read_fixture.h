#pragma once

#include "core/api/json/json_read.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace tessaro::json_test {

using json::Json;

// One object holding every kind, so each reader is tried against each.
class JsonReadTest : public ::testing::Test {
protected:
    const Json object = *json::parse(R"({
        "text": "ab\u200Cc", "empty": "", "null": null, "int": 7, "negative": -9223372036854775808,
        "largest": 9223372036854775807, "beyond": 9223372036854775808, "whole": 3.0, "real": 7.5,
        "list": [1, "x"], "object": {"a": 1}, "true": true, "false": false, "one": 1, "trueText": "true",
        "negativeReal": -7.5, "intText": " 0042 ", "hexText": "0x1F", "realText": "7.5", "blank": " \uFEFF ",
        "padded": "  ab  ", "objects": [{"a": 1}, {"b": 2}], "mixed": [{"a": 1}, 2, "x", null, [], {"b": 2}]
    })");
};

struct Absent {};
struct Throws {};

template <typename T>
using Outcome = std::variant<T, Absent, Throws>;

template <typename T, typename Read>
void expectOutcome(const char *key, const Outcome<T> &expected, Read read)
{
    SCOPED_TRACE(key);
    if (std::holds_alternative<Throws>(expected)) {
        try {
            read();
            ADD_FAILURE() << "no type error";
        } catch (const json::JsonTypeError &error) {
            EXPECT_EQ(error.key(), key);
            EXPECT_NE(std::string(error.what()).find(key), std::string::npos) << error.what();
        }
    } else if (std::holds_alternative<Absent>(expected)) {
        EXPECT_EQ(read(), std::nullopt);
    } else {
        EXPECT_EQ(read(), std::get<T>(expected));
    }
}

// A reader's result as a short text for tables of cases: the value as compact JSON (a text quoted, 7 and 7.0
// apart), "none" for nothing, "error <key>" for a type error naming that key.
inline std::string shown(const Json &value)
{
    return value.dump();
}
inline std::string shown(const Json *value)
{
    return value ? value->dump() : "none";
}
inline std::string shown(const QString &text)
{
    return Json(json::toUtf8(text)).dump();
}
inline std::string shown(qint64 number)
{
    return Json(number).dump();
}
inline std::string shown(double number)
{
    return Json(number).dump();
}
template <typename T>
std::string shown(const std::optional<T> &value)
{
    return value ? shown(*value) : "none";
}

template <typename Read>
std::string outcome(Read read)
{
    try {
        return shown(read());
    } catch (const json::JsonTypeError &error) {
        return "error " + error.key();
    }
}

} // namespace tessaro::json_test
