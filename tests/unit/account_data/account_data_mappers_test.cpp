/*
 * Pins down how JSON objects from the service become account records. A test turns a literal into
 * JSON with json(), passes it to a mapper and compares the result with a record or text built
 * through q(); input that must be refused goes through expectTypeErrors(). Three questions recur:
 * which key wins when several could supply a value, what an absent, null or empty value becomes,
 * and whether a value of another type is converted or refused. The answers differ from field to
 * field, so a rule seen in one mapper must not be carried over to another.
 */
#include "core/models/account/imdb_title_suggestion.h"
#include "core/repositories/mappers/account_data_mappers.h"

#include "unit/utils/test_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using tessaro::AccountDataMappers;
using tessaro::ContentRequestItem;
using tessaro::ImdbTitleSuggestion;
using tessaro::MyCommentEntry;
using tessaro::PaymentTransaction;
using tessaro::SubscriptionPlan;
using tessaro::SupportTicket;
using tessaro::SupportTicketReply;
using tessaro::UserListItem;
using tessaro::UserProfile;
using tessaro::json::Json;
using tessaro::json::JsonTypeError;

Json json(const char *text)
{
    return Json::parse(text);
}

// The literals hold Persian text, so they are decoded as UTF-8 explicitly.
QString q(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Each object must fail the whole mapping with a type error.
template <typename Mapper>
void expectTypeErrors(Mapper map, const std::vector<const char *> &objects)
{
    // EXPECT_THROW does not stop the loop, so one run reports each object that was wrongly
    // accepted, and the printed object tells which.
    for (const char *object : objects)
        EXPECT_THROW(map(json(object)), JsonTypeError) << object;
}

TEST(ProfileFromJson, ReadsTextsAndDefaultsToEmpty)
{
    EXPECT_EQ(AccountDataMappers::profileFromJson(json(R"({"display_name": "علی", "email": "a@x.test", "mobile": "0912"})")),
              UserProfile(q("علی"), q("a@x.test"), q("0912")));
    // Null, empty and absent lead to the same empty text here: one field shows each.
    EXPECT_EQ(AccountDataMappers::profileFromJson(json(R"({"display_name": null, "mobile": ""})")), UserProfile());
    // Numbers are not turned into text for a profile: a mobile sent as 9120000000 is refused, not
    // shown.
    expectTypeErrors(AccountDataMappers::profileFromJson,
                     {R"({"display_name": 5})", R"({"email": true})", R"({"mobile": 9120000000})"});
}

struct UserListCase {
    const char *list;
    // In the order id, title, description, type, archived, as the first case shows.
    UserListItem::Fields expected;
};

TEST(UserListFromJson, IdTypeAndArchivedFlag)
{
    // A number or a text may serve as id, so 12 becomes "12". A missing or null type becomes
    // "movies", but an empty one stays empty. For "archived" just true and the whole number 1
    // count; 1.0, 2 and the text "1" leave the list unarchived without an error.
    const std::vector<UserListCase> cases = {
        {R"({"id": 12, "title": "T", "description": "D", "type": "series", "archived": true})",
         {"12", "T", "D", "series", true}},
        {R"({"id": "a-1"})", {"a-1", "", "", "movies", false}},
        {R"({"type": null, "archived": null})", {"", "", "", "movies", false}},
        {R"({"type": ""})", {"", "", "", "", false}},
        {R"({"archived": 1})", {"", "", "", "movies", true}},
        {R"({"archived": "1"})", {"", "", "", "movies", false}},
        {R"({"archived": 1.0})", {"", "", "", "movies", false}},
        {R"({"archived": 2})", {"", "", "", "movies", false}},
        {R"({"archived": false})", {"", "", "", "movies", false}},
    };
    for (const UserListCase &c : cases)
        EXPECT_EQ(AccountDataMappers::userListFromJson(json(c.list)), UserListItem(c.expected)) << c.list;
    // Unlike the id, these three fields refuse a value that is not text.
    expectTypeErrors(AccountDataMappers::userListFromJson,
                     {R"({"title": 5})", R"({"description": {}})", R"({"type": ["movies"]})"});
}

struct RequestCase {
    const char *request;
    // The status is expected as the service sent it, even when its label falls back to the pending
    // text.
    const char *status;
    const char *label;
};

TEST(RequestFromJson, LabelIsTheServicesTrimmedOneElseTheStatesText)
{
    const std::vector<RequestCase> cases = {
        {R"({"status": "published", "status_label": " تازه\u00a0"})", "published", "تازه"},
        {R"({"status": "published", "status_label": " \t"})", "published", "منتشر شد"},
        {R"({"status": "rejected"})", "rejected", "رد شد"},
        {R"({"status": "Published"})", "Published", "در انتظار بررسی"},
        {R"({"status": null})", "pending", "در انتظار بررسی"},
        {R"({"status": "published", "status_label": 3})", "published", "3"},
    };
    for (const RequestCase &c : cases) {
        const ContentRequestItem item = AccountDataMappers::requestFromJson(json(c.request));
        EXPECT_EQ(item.status(), q(c.status)) << c.request;
        EXPECT_EQ(item.statusLabel(), q(c.label)) << c.request;
    }
    // With no status at all the request is pending, both in status and in label.
    EXPECT_EQ(AccountDataMappers::requestFromJson(json(R"({"title": "Heat", "note": "HD"})")),
              ContentRequestItem(q("Heat"), q("HD"), q("pending"), q("در انتظار بررسی")));
    // A numeric status is refused, whereas the numeric label 3 above became "3".
    expectTypeErrors(AccountDataMappers::requestFromJson, {R"({"title": 5})", R"({"note": []})", R"({"status": 1})"});
}

TEST(MyCommentFromJson, EveryValueInItsTextForm)
{
    // The title 1917 is a number in the JSON and must arrive as text. A strict reading would lose
    // the whole comment.
    EXPECT_EQ(AccountDataMappers::myCommentFromJson(json(R"({"content": "عالی", "post_title": 1917, "date": "1403/01/02"})")),
              MyCommentEntry(q("عالی"), q("1917"), q("1403/01/02")));
    // Null and absent give empty texts, and a fraction keeps its digits: 7.5 becomes "7.5".
    EXPECT_EQ(AccountDataMappers::myCommentFromJson(json(R"({"content": null, "date": 7.5})")),
              MyCommentEntry(QString(), QString(), q("7.5")));
}

struct YearCase {
    const char *hit;
    qint64 year;
};

TEST(ImdbTitleSuggestionFromJson, YearIsAWholeDecimalNumberOrZero)
{
    // Whole numbers and their decimal text count, with spaces around the text allowed. Anything
    // else gives 0 instead of an error, even 2019.0, which JSON holds as a fraction, and a span
    // such as "2019-2021".
    const std::vector<YearCase> cases = {
        {R"({"year": 2019})", 2019},       {R"({"year": "2019"})", 2019},  {R"({"year": " 2019 "})", 2019},
        {R"({"year": 2019.0})", 0},        {R"({"year": 2019.5})", 0},     {R"({"year": "2019-2021"})", 0},
        {R"({"year": null})", 0},          {R"({})", 0},                   {R"({"year": true})", 0},
    };
    for (const YearCase &c : cases)
        EXPECT_EQ(ImdbTitleSuggestion::fromJson(json(c.hit)).year(), c.year) << c.hit;
    // The title takes a number as well, and the missing year is 0.
    EXPECT_EQ(ImdbTitleSuggestion::fromJson(json(R"({"imdb": "tt1", "title": 1917, "type": "movie", "image": "i.jpg"})")),
              ImdbTitleSuggestion(q("tt1"), q("1917"), 0, q("movie"), q("i.jpg")));
}

QString ticketCategory(const char *ticket)
{
    return AccountDataMappers::supportTicketFromJson(json(ticket)).category();
}

TEST(SupportTicketFromJson, DefaultsAndTheDepartmentChain)
{
    // A ticket with nothing but an id is open and falls into the category "سایر", which means
    // "other". The remaining fields stay at their defaults.
    const SupportTicket bare = AccountDataMappers::supportTicketFromJson(json(R"({"id": 5})"));
    SupportTicket::Fields expected;
    expected.id = q("5");
    expected.status = q("open");
    expected.category = q("سایر");
    EXPECT_EQ(bare, SupportTicket(expected));

    // The keys are tried in turn until one is neither absent nor null. These cases show
    // category_name before department, and department_name before category.
    EXPECT_EQ(ticketCategory(R"({"department": "billing"})"), q("billing"));
    EXPECT_EQ(ticketCategory(R"({"department": "billing", "category_name": "مالی"})"), q("مالی"));
    EXPECT_EQ(ticketCategory(R"({"category_name": null, "department_name": "فنی", "category": "tech"})"), q("فنی"));
    EXPECT_EQ(ticketCategory(R"({"category": 4})"), q("4"));
    // An empty text is present, so it ends the search and the default is not used.
    EXPECT_EQ(ticketCategory(R"({"category_name": ""})"), QString());
}

struct ConversationCase {
    const char *ticket;
    // The texts of the expected replies in order; empty when the chosen key yields none.
    std::vector<const char *> messages;
};

TEST(SupportTicketFromJson, TheFirstPresentConversationKeyDecidesAlone)
{
    // Null counts as absent, so the search moves on to the next key. An object or an empty list
    // counts as present: it gives no replies, and the filled "messages" beside it is ignored.
    // Entries that are not objects are skipped, which leaves just "t" from the list of four.
    const std::vector<ConversationCase> cases = {
        {R"({"replies": null, "messages": [{"message": "a"}, {"message": "b"}]})", {"a", "b"}},
        {R"({"replies": {"message": "x"}, "messages": [{"message": "a"}]})", {}},
        {R"({"replies": [], "messages": [{"message": "a"}]})", {}},
        {R"({"thread": [{"message": "t"}, 5, "x", null]})", {"t"}},
        {R"({"conversation": [{"message": "c"}], "thread": [{"message": "t"}]})", {"c"}},
    };
    for (const ConversationCase &c : cases) {
        const SupportTicket ticket = AccountDataMappers::supportTicketFromJson(json(c.ticket));
        std::vector<std::string> messages;
        for (const SupportTicketReply &reply : ticket.replies())
            messages.push_back(reply.message().toStdString());
        // Both sides are std::string because comparing const char pointers would compare addresses
        // and not texts.
        EXPECT_EQ(messages, std::vector<std::string>(c.messages.begin(), c.messages.end())) << c.ticket;
    }
}

struct ReplyCase {
    const char *reply;
    // In the order message, sender, date.
    SupportTicketReply expected;
};

TEST(SupportTicketFromJson, ReplyFieldsAndTheirLenientTime)
{
    const qint64 max = std::numeric_limits<qint64>::max();
    // Content goes before body, from before sender, and created_at before date, with null skipped;
    // the sender defaults to "user". A time with a fraction is cut towards zero, so 1700000000.9
    // becomes 1700000000 and -3.7 becomes -3. A text must be a whole decimal number, with outer
    // spaces allowed, or the time is 0. A number too large for qint64, such as 1e30, becomes the
    // largest one.
    const std::vector<ReplyCase> cases = {
        {R"({"content": "c", "body": "b"})", {q("c"), q("user"), 0}},
        {R"({"message": null, "body": "b", "role": "admin"})", {q("b"), q("admin"), 0}},
        {R"({"from": "support", "sender": "x", "created_at": 1700000000})", {QString(), q("support"), 1700000000}},
        {R"({"date": 1700000000.9})", {QString(), q("user"), 1700000000}},
        {R"({"date": -3.7})", {QString(), q("user"), -3}},
        {R"({"date": " 1700000000 "})", {QString(), q("user"), 1700000000}},
        {R"({"date": "2024-01-01T10:00:00Z"})", {QString(), q("user"), 0}},
        {R"({"date": "1700000000.5"})", {QString(), q("user"), 0}},
        {R"({"date": true})", {QString(), q("user"), 0}},
        {R"({"date": 1e30})", {QString(), q("user"), max}},
        {R"({"created_at": null, "date": 5})", {QString(), q("user"), 5}},
        {R"({"message": 42, "sender": false})", {q("42"), q("false"), 0}},
    };
    for (const ReplyCase &c : cases) {
        // Replies are reached through the ticket mapper, so the object under test is wrapped in a
        // ticket that has it as its one reply.
        const std::string ticket = std::string(R"({"replies": [)") + c.reply + "]}";
        const SupportTicket mapped = AccountDataMappers::supportTicketFromJson(Json::parse(ticket));
        // An assertion, because the next line reads element 0.
        ASSERT_EQ(mapped.replies().size(), 1) << c.reply;
        EXPECT_EQ(mapped.replies()[0], c.expected) << c.reply;
    }
}

TEST(SupportTicketFromJson, TheTicketsOwnFieldsAreStrict)
{
    EXPECT_EQ(AccountDataMappers::supportTicketFromJson(json(R"({"created_at": 1700000000})")).createdAt(), 1700000000);
    // The ticket's own time accepts neither text nor 1700000000.0, although a reply's time takes
    // both text and fractions.
    expectTypeErrors(AccountDataMappers::supportTicketFromJson,
                     {R"({"created_at": "1700000000"})", R"({"created_at": 1700000000.0})", R"({"subject": 5})",
                      R"({"message": []})", R"({"status": 1})"});
}

struct OrderLabelCase {
    const char *payment;
    const char *label;
};

TEST(TransactionFromJson, LabelFallsBackToTheNumberSignAndId)
{
    // An empty label is present and stays empty. Null or absent falls back to "#" plus the id, so
    // id 42 gives "#42", and without an id the sign stands alone.
    const std::vector<OrderLabelCase> cases = {
        {R"({"order_label": "سفارش ۱", "id": 42})", "سفارش ۱"},
        {R"({"order_label": "", "id": 42})", ""},
        {R"({"order_label": null, "id": 42})", "#42"},
        {R"({})", "#"},
    };
    for (const OrderLabelCase &c : cases)
        EXPECT_EQ(AccountDataMappers::transactionFromJson(json(c.payment)).orderLabel(), q(c.label)) << c.payment;
    EXPECT_EQ(AccountDataMappers::transactionFromJson(json(R"({"id": 3, "amount": 150000, "date": "1403/02/01", "status_label": "موفق"})")),
              PaymentTransaction(q("#3"), 150000, q("1403/02/01"), q("موفق")));
    // The first object has a usable label and still fails: the id is checked even when the label
    // does not need it. A text id, fine for a user list, is refused here.
    expectTypeErrors(AccountDataMappers::transactionFromJson,
                     {R"({"order_label": "x", "id": "42"})", R"({"amount": "1000"})", R"({"amount": 10.5})",
                      R"({"date": 14030201})", R"({"status_label": true})", R"({"order_label": 5})"});
}

struct PriceCase {
    const char *plan;
    const char *price;
    // Equals the price when the plan has no original_price of its own.
    const char *originalPrice;
};

TEST(PlanFromJson, PricesAreTextsAndTheSalePriceComesFirst)
{
    // The sale price wins over the price, and an empty one still counts as present, so the price
    // of 100 beside it is not used. Numbers keep their JSON form, so 150000.0 becomes "150000.0".
    // An original price does not fill in for a missing price.
    const std::vector<PriceCase> cases = {
        {R"({"sale_price": 90000, "price": 100000})", "90000", "90000"},
        {R"({"price": "100000", "original_price": 120000})", "100000", "120000"},
        {R"({"sale_price": null, "price": 150000.0})", "150000.0", "150000.0"},
        {R"({"sale_price": "", "price": 100})", "", ""},
        {R"({"original_price": "5"})", "", "5"},
        {R"({})", "", ""},
    };
    for (const PriceCase &c : cases) {
        const SubscriptionPlan plan = AccountDataMappers::planFromJson(json(c.plan));
        EXPECT_EQ(plan.price(), q(c.price)) << c.plan;
        // The payable price must be the same text as the price, empty included.
        EXPECT_EQ(plan.payablePrice(), q(c.price)) << c.plan;
        EXPECT_EQ(plan.originalPrice(), q(c.originalPrice)) << c.plan;
    }
}

TEST(PlanFromJson, OtherFieldsAndTheirDefaults)
{
    SubscriptionPlan::Fields full;
    full.id = q("3");
    full.title = q("سه‌ماهه");
    full.price = q("300000");
    full.currency = q("ریال");
    full.badge = q("ویژه");
    // Entries of a mixed list become texts: the number 2 gives "2" and true gives "true".
    full.features = {q("4K"), q("2"), q("true")};
    full.days = 90;
    // The JSON below has just "price"; the original and the payable price are both taken from it.
    full.originalPrice = q("300000");
    full.payablePrice = q("300000");
    EXPECT_EQ(AccountDataMappers::planFromJson(json(R"({"id": 3, "title": "سه‌ماهه", "price": 300000, "currency": "ریال",
        "badge": "ویژه", "features": ["4K", 2, true], "days": 90})")), SubscriptionPlan(full));

    // An empty badge and a null one both mean no badge, so a plan never carries a blank one. Null
    // features give an empty list.
    const SubscriptionPlan bare = AccountDataMappers::planFromJson(json(R"({"badge": "", "features": null})"));
    EXPECT_EQ(bare.currency(), q("تومان"));
    EXPECT_EQ(bare.badge(), std::nullopt);
    EXPECT_TRUE(bare.features().isEmpty());
    EXPECT_EQ(bare.days(), 0);
    EXPECT_EQ(AccountDataMappers::planFromJson(json(R"({"badge": null})")).badge(), std::nullopt);

    // Features must be a list, and days a whole number: 90 was accepted above, while 30.0 and "30"
    // are refused.
    expectTypeErrors(AccountDataMappers::planFromJson,
                     {R"({"features": "4K"})", R"({"days": "30"})", R"({"days": 30.0})", R"({"title": 5})",
                      R"({"currency": 1})", R"({"badge": true})"});
}

} // namespace
