/*
 * Tests support tickets: listing them, opening one, replying and creating. Each test scripts
 * replies, awaits the repository call and compares results and, in places, sent bodies. Listing
 * and creating need the session stored by the fixture, while opening one ticket and replying go
 * out without it. Those two share a table of replies, as both answer the ticket or none. A failed
 * list read throws HttpFailure, whereas creating answers none on acceptance and otherwise a text
 * to show.
 */
#include "unit/repositories/repository_fixture.h"

#include "unit/utils/test_text.h"

#include <vector>

namespace tessaro::testing {
namespace {

const char kTickets[] = "/lumora/v1/support/tickets";
const char kTicket9[] = "/lumora/v1/support/tickets/9";
const char kReply9[] = "/lumora/v1/support/tickets/9/reply";

class TicketTest : public RepositoryServiceTest {
protected:
    void SetUp() override
    {
        RepositoryServiceTest::SetUp();
        storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    }
};

TEST_F(TicketTest, WithoutSessionListAndCreateAreUnaskedButOneTicketIsAsked)
{
    m_store.entries.clear();
    EXPECT_TRUE(await(m_repository->supportTickets()).isEmpty());
    EXPECT_EQ(await(m_repository->createSupportTicket(QStringLiteral("s"), QStringLiteral("m"), std::nullopt)),
              QStringLiteral("نیاز به ورود دارید"));
    EXPECT_TRUE(requests("GET", kTickets).empty());
    EXPECT_TRUE(requests("POST", kTickets).empty());

    // These two calls reach the server even without a session, so they need scripted replies.
    respond("GET", kTicket9, 200, R"({"data": {"id": 9}})");
    respond("POST", kReply9, 200, R"({"data": {"id": 9}})");
    EXPECT_TRUE(await(m_repository->supportTicket(QStringLiteral("9"))));
    EXPECT_TRUE(await(m_repository->replySupportTicket(QStringLiteral("9"), QStringLiteral("hi"))));
}

TEST_F(TicketTest, ListIsReadAndWrongShapesReachTheCaller)
{
    // The null element is skipped, and a numeric id comes out as text, 2 as "2".
    respond("GET", kTickets, 200, R"({"data": [{"id": 1, "subject": "s"}, null, {"id": 2}]})");
    const QList<SupportTicket> tickets = await(m_repository->supportTickets());
    ASSERT_EQ(tickets.size(), 2);
    EXPECT_EQ(tickets[0].subject(), QStringLiteral("s"));
    EXPECT_EQ(tickets[1].id(), QStringLiteral("2"));

    // created_at has to be a number; digits given as text throw instead of being converted.
    for (const char *body : {"[]", R"({"data": {"id": 1}})", R"({"data": [{"created_at": "1700000000"}]})"}) {
        clearScripts();
        respond("GET", kTickets, 200, body);
        EXPECT_THROW(await(m_repository->supportTickets()), json::JsonTypeError) << body;
    }
    clearScripts();
    respond("GET", kTickets, 500, "{}");
    EXPECT_THROW(await(m_repository->supportTickets()), HttpFailure);
}

// ticket says whether a ticket must come back. When typeError is set the call has to throw, and
// ticket is not looked at.
struct TicketReplyCase {
    int status;
    const char *body;
    bool ticket;
    bool typeError;
};

// supportTicket and replySupportTicket read the reply the same way.
const std::vector<TicketReplyCase> kTicketReplies = {
    {200, R"({"data": {"id": 9, "replies": [{"message": "پاسخ", "from": "admin"}]}})", true, false},
    {200, R"({"data": null})", false, false},
    {200, R"({"success": true})", false, false},
    {404, R"({"data": {"id": 9}})", false, false},
    {500, R"({})", false, false},
    {200, R"({"data": [{"id": 9}]})", false, true},
    {200, R"([])", false, true},
    {200, R"({"data": {"subject": 1}})", false, true},
};

// In the shared table null or missing data gives none, and so does a failed status, even the 404
// whose body holds a valid ticket. An array as body or data throws, as does a numeric subject.
TEST_F(TicketTest, OneTicketIsNoneWithoutReplyOrTicket)
{
    for (const TicketReplyCase &c : kTicketReplies) {
        SCOPED_TRACE(c.body);
        clearScripts();
        respond("GET", kTicket9, c.status, c.body);
        if (c.typeError) {
            EXPECT_THROW(await(m_repository->supportTicket(QStringLiteral("9"))), json::JsonTypeError);
            continue;
        }
        const std::optional<SupportTicket> ticket = await(m_repository->supportTicket(QStringLiteral("9")));
        ASSERT_EQ(ticket.has_value(), c.ticket);
        if (ticket) {
            // Relies on the one row with a ticket also having a reply; a new such row without
            // replies would make this index run out of range. The reply gives only message and
            // from, and the third value reads as 0.
            EXPECT_EQ(ticket->replies()[0], SupportTicketReply(QStringLiteral("پاسخ"), QStringLiteral("admin"), 0));
        }
    }
}

TEST_F(TicketTest, ReplyAnswersTheWholeTicket)
{
    for (const TicketReplyCase &c : kTicketReplies) {
        SCOPED_TRACE(c.body);
        clearScripts();
        respond("POST", kReply9, c.status, c.body);
        if (c.typeError) {
            EXPECT_THROW(await(m_repository->replySupportTicket(QStringLiteral("9"), QStringLiteral("x"))),
                         json::JsonTypeError);
            continue;
        }
        EXPECT_EQ(await(m_repository->replySupportTicket(QStringLiteral("9"), QStringLiteral("x"))).has_value(), c.ticket);
    }
    // The last row ends in a type error, yet its message was sent as usual, since the error comes
    // from reading the reply.
    EXPECT_EQ(requests("POST", kReply9).back()["body"], R"({"message":"x"})");

    // The ? has to be escaped as part of the id. Sent bare it would end the path at ticket 9 and
    // turn x=1/reply into a query, so the path scripted here would not be met.
    respond("POST", "/lumora/v1/support/tickets/9?x=1/reply", 200, R"({"data": {"id": "9?x=1"}})");
    EXPECT_EQ(await(m_repository->replySupportTicket(QStringLiteral("9?x=1"), QStringLiteral("x")))->id(),
              QStringLiteral("9?x=1"));
}

// answer is none for an accepted ticket. An empty text is still a refusal.
struct CreateTicketCase {
    int status;
    const char *body;
    std::optional<QString> answer;
};

TEST_F(TicketTest, CreateAnswersNoneOrTheTextToShow)
{
    // At 200 the text "true" does not count as success, and an empty message is passed on as it
    // is. At 401 the empty message is ignored in favour of the text for an expired session. A 404
    // without a message gives the same default as a plain refusal.
    const std::vector<CreateTicketCase> cases = {
        {200, R"({"success": true})", std::nullopt},
        {200, R"({"success": false})", QStringLiteral("خطا در ارسال تیکت")},
        {200, R"({"success": false, "message": "بسته است"})", QStringLiteral("بسته است")},
        {200, R"({"success": "true", "message": ""})", QString()},
        {401, R"({"message": ""})", QStringLiteral("نشست شما منقضی شده است؛ دوباره وارد شوید.")},
        {404, R"({})", QStringLiteral("خطا در ارسال تیکت")},
    };
    for (const CreateTicketCase &c : cases) {
        SCOPED_TRACE(c.body);
        clearScripts();
        respond("POST", kTickets, c.status, c.body);
        EXPECT_EQ(await(m_repository->createSupportTicket(QStringLiteral("s"), QStringLiteral("m"), std::nullopt)),
                  c.answer);
    }
    clearScripts();
    respond("POST", kTickets, 200, "[]");
    EXPECT_THROW(await(m_repository->createSupportTicket(QStringLiteral("s"), QStringLiteral("m"), std::nullopt)),
                 json::JsonTypeError);
}

// The optional tells absent from empty: std::nullopt leaves category out, but a null QString
// counts as given and is sent as "".
TEST_F(TicketTest, CreateSendsTheCategoryWheneverOneIsGiven)
{
    respond("POST", kTickets, 200, R"({"success": true})");
    await(m_repository->createSupportTicket(QStringLiteral("s"), QStringLiteral("m"), std::nullopt));
    await(m_repository->createSupportTicket(QStringLiteral("s"), QStringLiteral("m"), QString()));
    await(m_repository->createSupportTicket(QStringLiteral("s"), QStringLiteral("m"), QStringLiteral("technical")));
    const std::vector<Json> sent = requests("POST", kTickets);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0]["body"], R"({"subject":"s","message":"m"})");
    EXPECT_EQ(sent[1]["body"], R"({"subject":"s","message":"m","category":""})");
    EXPECT_EQ(sent[2]["body"], R"({"subject":"s","message":"m","category":"technical"})");
}

} // namespace
} // namespace tessaro::testing
