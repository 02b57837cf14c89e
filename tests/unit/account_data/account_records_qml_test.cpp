/*
 * Checks that QML can read the account records by property name. Records are built by the mappers
 * or directly, bound to names, and then examined by JavaScript expressions that must each be true.
 * What the mappers make of odd input is tested elsewhere; here the question is whether fields,
 * lists and absent values survive the passage into QML.
 */
#include "core/models/account/account_data.h"
#include "core/api/mappers/lumora_mappers.h"
#include "core/repositories/mappers/account_data_mappers.h"

#include <gtest/gtest.h>

#include "support/records_in_qml.h"

namespace {

using tessaro::AccountDataMappers;
using tessaro::json::Json;

using AccountRecordsInQml = tessaro::testing::RecordsInQml;

TEST_F(AccountRecordsInQml, FieldsListsAndAbsentValues)
{
    bind("ticket", AccountDataMappers::supportTicketFromJson(Json::parse(
                       R"({"id": 9, "created_at": 1700000000, "replies": [{"message": "سلام", "date": 5}]})")));
    bind("plan", AccountDataMappers::planFromJson(Json::parse(R"({"id": 1, "price": 100, "features": ["a", "b"]})")));
    // Pairs with "plan", which has no badge: one shows the text, the other must read as null and
    // not as undefined or an empty text.
    bind("badged", AccountDataMappers::planFromJson(Json::parse(R"({"badge": "ویژه"})")));
    bind("list", AccountDataMappers::userListFromJson(Json::parse(R"({"id": 4, "archived": 1})")));
    bind("detail", tessaro::UserListDetail({tessaro::LumoraMappers::fromQueryItem(Json::parse(R"({"post_id": 8})"))}));
    bind("payment", AccountDataMappers::transactionFromJson(Json::parse(R"({"id": 2, "amount": 5000})")));
    bind("profile", tessaro::UserProfile(QStringLiteral("n"), QStringLiteral("e"), QStringLiteral("m")));
    bind("hit", tessaro::ImdbTitleSuggestion::fromJson(Json::parse(R"({"imdb": "tt1", "title": "T", "year": 2019})")));
    bind("start", tessaro::SubscriptionStartResult(QStringLiteral("https://pay.test/x")));
    // The strict === compares types as well. An id that was the number 9 in JSON must be the
    // string '9', while times and amounts must remain numbers.
    expectTrue({
        "ticket.id === '9' && ticket.status === 'open' && ticket.createdAt === 1700000000",
        "ticket.replies.length === 1 && ticket.replies[0].message === 'سلام' && ticket.replies[0].from === 'user'",
        "ticket.replies[0].date === 5",
        "plan.badge === null && plan.features.length === 2 && plan.payablePrice === '100' && plan.days === 0",
        "badged.badge === 'ویژه'",
        "list.id === '4' && list.archived === true && list.type === 'movies'",
        "detail.items.length === 1 && detail.items[0].id === '8'",
        "payment.orderLabel === '#2' && payment.amount === 5000",
        "profile.displayName === 'n' && profile.mobile === 'm'",
        "hit.imdb === 'tt1' && hit.year === 2019",
        "start.redirectUrl === 'https://pay.test/x'",
    });
}

} // namespace
