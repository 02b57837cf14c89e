/*
 * Checks the text shown for a failed request, using failures built by hand and no server. The
 * steps run in a fixed order: the message in the reply body, then the status, then the kind of
 * failure, and last the caller's fallback. The second test looks at reading the message from a
 * body on its own, where a missing message and an empty one must stay apart.
 */
#include "core/repositories/failure_texts.h"
#include "core/repositories/lumora_repository.h"

#include "unit/utils/test_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tessaro::HttpFailure;
using tessaro::HttpFailureKind;
using tessaro::HttpResponse;
using tessaro::LumoraRepository;
using tessaro::json::Json;
namespace texts = tessaro::texts;

// Getting this text back means that no earlier step applied.
const QString kFallback = QStringLiteral("fallback of the caller");

// Without a status there is no response at all and the body is ignored. With a status but no body
// given, the response holds a JSON null. The Qt text is a decoy that no case expects.
HttpFailure failureOf(HttpFailureKind kind, std::optional<int> status = std::nullopt, const char *body = "null")
{
    std::optional<HttpResponse> response;
    if (status)
        response = HttpResponse{*status, Json::parse(body), {}};
    return HttpFailure(kind, std::move(response), QStringLiteral("Qt's own words"), {});
}

struct FailureCase {
    const char *name;
    HttpFailure failure;
    QString expected;
};

TEST(FailureMessage, FirstApplicableStepWins)
{
    const auto bad = HttpFailureKind::badResponse;
    // The last two rows pin the order: a time-out with status 401 reports the expired session,
    // while 404 has no text of its own, so the connection error decides. Trimming removes the
    // no-break space and the byte order mark but keeps the zero-width non-joiner, which counts as
    // a message. A blank message falls through to the status. 499 and 500 mark the edge of the
    // server errors.
    const std::vector<FailureCase> cases = {
        {"message wins over the status", failureOf(bad, 401, R"({"message": "برو"})"), QStringLiteral("برو")},
        {"message is trimmed", failureOf(bad, 500, "{\"message\": \" \\u00A0\\uFEFF خطای سرور \\n\"}"),
         QStringLiteral("خطای سرور")},
        {"message keeps its joiner", failureOf(bad, 400, "{\"message\": \"\\u200C\"}"), QStringLiteral("\u200C")},
        {"number message", failureOf(bad, 400, R"({"message": 42})"), QStringLiteral("42")},
        {"blank message falls through", failureOf(bad, 401, R"({"message": "   "})"), texts::kSessionExpired.toString()},
        {"null message", failureOf(bad, 403, R"({"message": null})"), texts::kNotAllowed.toString()},
        {"429", failureOf(bad, 429, "{}"), texts::kTooManyRequests.toString()},
        {"500", failureOf(bad, 500, "{}"), texts::kServerUnavailable.toString()},
        {"503 with a list body", failureOf(bad, 503, R"(["message"])"), texts::kServerUnavailable.toString()},
        {"text body", failureOf(bad, 502, R"("message")"), texts::kServerUnavailable.toString()},
        {"404 without message", failureOf(bad, 404, "{}"), kFallback},
        {"400 without body", failureOf(bad, 400), kFallback},
        {"499 is not a server error", failureOf(bad, 499, "{}"), kFallback},
        {"receive time-out", failureOf(HttpFailureKind::receiveTimeout), texts::kTimedOut.toString()},
        {"connect time-out", failureOf(HttpFailureKind::connectionTimeout), texts::kTimedOut.toString()},
        {"send time-out", failureOf(HttpFailureKind::sendTimeout), texts::kTimedOut.toString()},
        {"connection error", failureOf(HttpFailureKind::connectionError), texts::kNoConnection.toString()},
        {"cancelled", failureOf(HttpFailureKind::cancel), kFallback},
        {"unknown", failureOf(HttpFailureKind::unknown), kFallback},
        {"status before kind", failureOf(HttpFailureKind::receiveTimeout, 401, "{}"), texts::kSessionExpired.toString()},
        {"kind after an unlisted status", failureOf(HttpFailureKind::connectionError, 404, "{}"),
         texts::kNoConnection.toString()},
    };
    for (const FailureCase &c : cases)
        EXPECT_EQ(LumoraRepository::failureMessage(c.failure, kFallback), c.expected) << c.name;
}

struct MessageCase {
    const char *body;
    std::optional<QString> expected;
};

TEST(ExtractApiMessage, TextFormOfTopLevelMessageOfAnObject)
{
    // The text comes back as sent, blanks included, whereas the user-facing text above is trimmed.
    // Numbers and booleans become text, and 7.0 keeps its decimal. Only a message key at the top
    // level of an object counts, not one inside data or a list.
    const std::vector<MessageCase> cases = {
        {R"({"message": "  as sent  "})", QStringLiteral("  as sent  ")},
        {R"({"message": ""})", QString()}, // a message, not its absence,
        {R"({"message": 42})", QStringLiteral("42")},
        {R"({"message": 7.0})", QStringLiteral("7.0")},
        {R"({"message": false})", QStringLiteral("false")},
        {R"({"message": null})", std::nullopt},
        {R"({"data": {"message": "inner"}})", std::nullopt},
        {R"([{"message": "in a list"}])", std::nullopt},
        {R"("message")", std::nullopt},
        {"null", std::nullopt},
    };
    for (const MessageCase &c : cases) {
        EXPECT_EQ(LumoraRepository::extractApiMessage(Json::parse(c.body)), c.expected) << c.body;
    }
}

} // namespace
