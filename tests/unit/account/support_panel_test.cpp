/*
 * Checks what a support ticket shows and how the ticket panel behaves against a scripted service.
 * The first tests call the support_values functions directly on tickets built in memory. The panel
 * tests share the fixture's panel: a test scripts the service's answers, opens the panel, waits
 * for its tasks or flags to finish, then checks the panel's state and, where it matters, the
 * requests that were sent. Answers are scripted before the action that asks for them. One test
 * works without the fixture and starts a panel that has no repository.
 */
#include "unit/account/account_data_fixture.h"

#include "account_texts.h"
#include "core/repositories/account_data_texts.h"
#include "support/heard_programming_errors.h"
#include "support/log_folder.h"
#include "support_ticket_values.h"

#include <QSignalSpy>

#include <ctime>
#include <limits>

namespace tessaro::testing {
namespace {

using namespace account_data;

// The registration is the point of this initializer; nothing reads the pointer. It runs before
// main(), and googletest owns and deletes the environment.
[[maybe_unused]] ::testing::Environment *const kLogFolder = ::testing::AddGlobalTestEnvironment(new LogFolder);

// Written without the "/wp-json" prefix, as respond(), requests() and answered() take it. An entry
// passed to script() needs the prefix put in front.
const char kPanelTickets[] = "/lumora/v1/support/tickets";

SupportTicket ticketWith(const QString &status, const QString &category, const QString &id = QStringLiteral("1"))
{
    SupportTicket::Fields fields;
    fields.id = id;
    fields.status = status;
    fields.category = category;
    return SupportTicket(fields);
}

// --- what cards and bubbles derive ---

struct StatusCase {
    const char *status;
    // Decides the expected label as well: kOpen when true, kClosed when false.
    bool open;
};

class TicketStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(TicketStatus, OnlyClosedInAnyCaseCloses)
{
    const SupportTicket ticket = ticketWith(QString::fromUtf8(GetParam().status), QString());
    EXPECT_EQ(support_values::isOpen(ticket), GetParam().open);
    EXPECT_EQ(support_values::statusLabel(ticket), GetParam().open ? kOpen : kClosed);
}

// Case does not matter, but spaces do: "Closed" closes a ticket while " closed" leaves it open. An
// empty or unknown status such as "resolved" counts as open too.
INSTANTIATE_TEST_SUITE_P(Statuses, TicketStatus,
                         ::testing::Values(StatusCase{"Closed", false}, StatusCase{"بسته", false}, StatusCase{"", true},
                                           StatusCase{" closed", true}, StatusCase{"resolved", true},
                                           StatusCase{"open", true}));

TEST(SupportValues, CategoriesIdsAndDates)
{
    // Known names match in any case, an empty category becomes kOther, and an unknown one such as
    // "Sales" is shown as it came.
    const std::vector<std::pair<const char *, QString>> categories = {
        {"financial", kFinancial}, {"Billing", kFinancial}, {"TECHNICAL", kTechnical},
        {"other", kOther},         {"", kOther},            {"Sales", QStringLiteral("Sales")}};
    for (const auto &[category, label] : categories)
        EXPECT_EQ(support_values::categoryLabel(ticketWith(QString(), QString::fromUtf8(category))), label) << category;

    // Twelve characters still fit whole. The thirteenth makes the id too long, and it is cut to
    // its first eight plus an ellipsis.
    EXPECT_EQ(support_values::displayId(QStringLiteral("123456789012")), QStringLiteral("123456789012"));
    EXPECT_EQ(support_values::displayId(QStringLiteral("1234567890123")), QStringLiteral("12345678…"));

    // Local time: in Tehran 22:13 UTC is already the next day.
    const QByteArray zone = qgetenv("TZ");
    // tzset() has to follow, since it makes the C library read the changed TZ.
    qputenv("TZ", "Asia/Tehran");
    tzset();
    // The same moment in seconds and in milliseconds must give the same day. 1700000000 is
    // 22:13:20 UTC on 14 November 2023, which is 01:43:20 on the 15th in Tehran, so the Persian
    // date is the 24th and not the 23rd. Zero, negative and extreme values give an empty text
    // instead of a made-up date.
    const std::vector<std::pair<qint64, QString>> dates = {
        {0, QString()},
        {-5, QString()},
        {1700000000, QStringLiteral("۱۴۰۲/۰۸/۲۴")},
        {1700000000000, QStringLiteral("۱۴۰۲/۰۸/۲۴")},
        {std::numeric_limits<qint64>::max(), QString()},
        {std::numeric_limits<qint64>::min(), QString()}};
    for (const auto &[value, text] : dates)
        EXPECT_EQ(support_values::date(value), text) << value;
    // A null array means TZ was not set at all, which differs from being set to an empty text, so
    // the two are restored differently.
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    // Without this second call later tests in the same process could go on using Tehran time.
    tzset();
}

TEST(SupportValues, LocalRepliesShowUntilACopyHoldsTheirText)
{
    SupportTicket::Fields fields;
    fields.id = QStringLiteral("1");
    fields.replies = {SupportTicketReply(QStringLiteral("from support"), QStringLiteral("support"), 5)};
    const SupportTicket service(fields);
    // Two equal texts and one that the service already holds. The dates 6, 7 and 8 tell them apart
    // in the result.
    const QList<SupportTicketReply> local = {SupportTicketReply(QStringLiteral("x"), QStringLiteral("user"), 6),
                                             SupportTicketReply(QStringLiteral("x"), QStringLiteral("user"), 7),
                                             SupportTicketReply(QStringLiteral("from support"), QStringLiteral("user"), 8)};
    const SupportTicket shown = support_values::withLocalReplies(service, local);
    // One reply from the service plus the two "x" replies. The third local one is left out because
    // its text is already there, even though the sender differs: the match is on text alone.
    ASSERT_EQ(shown.replies().size(), 3);
    // Local replies follow the service's own and keep their order.
    EXPECT_EQ(shown.replies().at(1).date(), 6);
    EXPECT_EQ(shown.replies().at(2).date(), 7);

    // A single "x" from the service now covers both local ones, so two replies remain: "from
    // support" and this "x".
    fields.replies.append(SupportTicketReply(QStringLiteral("x"), QStringLiteral("user"), 9));
    EXPECT_EQ(support_values::withLocalReplies(SupportTicket(fields), local).replies().size(), 2);
    EXPECT_EQ(support_values::withLocalReplies(SupportTicket(fields), {}), SupportTicket(fields));
}

// --- the panel against the service ---

class SupportPanelTest : public AccountDataTest {
protected:
    void serveTickets(const char *list)
    {
        respond("GET", kPanelTickets, 200, list);
    }
    // Reads the bubbles through the variant map that selectedValue() gives. A missing key yields
    // an empty list rather than an error, so a check on these texts also proves that the bubbles
    // are there.
    [[nodiscard]] QStringList bubbleTexts() const
    {
        QStringList texts;
        const QVariantList bubbles = panel->selectedValue().toMap().value(QStringLiteral("bubbles")).toList();
        for (const QVariant &bubble : bubbles)
            texts.append(bubble.toMap().value(QStringLiteral("text")).toString());
        return texts;
    }
    // Runs the event loop until the three flags are down, and returns false after five seconds. It
    // returns at once when they are already down, so the work has to be started before the call.
    bool settled() const
    {
        return QTest::qWaitFor([this] { return !panel->loading() && !panel->loadingDetail() && !panel->sending(); }, 5000);
    }
};

TEST_F(SupportPanelTest, ALaggingServiceShowsTheSentReplyOnce)
{
    // Serves as the detail and as the answer to the reply. Its replies stay empty, as from a
    // service that took the reply but does not list it yet.
    const char ticket[] = R"({"data": {"id": 7, "subject": "s", "message": "first", "status": "open", "replies": []}})";
    serveTickets(R"({"data": [{"id": 7, "subject": "s", "message": "first"}]})");
    respond("GET", "/lumora/v1/support/tickets/7", 200, ticket);
    respond("POST", "/lumora/v1/support/tickets/7/reply", 200, ticket);
    openPanel();
    ASSERT_TRUE(settled());
    // No ticket was chosen by hand: opening the panel selects the first one in the list. The
    // numeric id 7 has become the text "7".
    EXPECT_EQ(panel->selectedId(), QStringLiteral("7"));

    panel->replyField()->setText(QStringLiteral("  again  "));
    awaitTask(panel->sendReplyTask());
    ASSERT_TRUE(settled());
    // The first bubble is the ticket's opening message. The second comes from the local copy of
    // the reply, because the service's answer has none.
    EXPECT_EQ(bubbleTexts(), (QStringList{QStringLiteral("first"), QStringLiteral("again")}));
    EXPECT_TRUE(panel->replyField()->text().isEmpty());
    const std::vector<Json> replies = requests("POST", "/lumora/v1/support/tickets/7/reply");
    ASSERT_EQ(replies.size(), 1u);
    // The spaces around the typed text are gone from the request as well as from the bubble.
    EXPECT_EQ(body(replies[0])["message"], "again");

    // The same text twice: both stay until a copy holds it, then neither shows apart from it.
    panel->replyField()->setText(QStringLiteral("again"));
    awaitTask(panel->sendReplyTask());
    EXPECT_EQ(bubbleTexts(), (QStringList{QStringLiteral("first"), QStringLiteral("again"), QStringLiteral("again")}));

    // Drops the answers with empty replies, so that the reload gets the ones scripted next.
    clearScripts();
    respond("GET", "/lumora/v1/support/tickets/7", 200,
            R"({"data": {"id": 7, "message": "first", "replies": [{"message": "again", "from": "user"}]}})");
    serveTickets(R"({"data": [{"id": 7, "subject": "s", "message": "first"}]})");
    panel->loadTickets(false);
    // The count is part of the condition: it falls from three to two when the fresh detail
    // replaces both local copies with its single "again".
    ASSERT_TRUE(QTest::qWaitFor([&] { return bubbleTexts().size() == 2 && !panel->loadingDetail(); }, 3000));
    EXPECT_EQ(bubbleTexts(), (QStringList{QStringLiteral("first"), QStringLiteral("again")}));
}

TEST_F(SupportPanelTest, LateAnswersAfterASwitchAreDroppedButASentReplyComesBack)
{
    serveTickets(R"({"data": [{"id": 1, "subject": "one"}, {"id": 2, "subject": "two"}]})");
    script(Json{{"method", "GET"}, {"path", "/wp-json/lumora/v1/support/tickets/1"}, {"action", "respond"}, {"status", 200},
                {"delay_ms", 300}, {"body", Json::parse(R"({"data": {"id": 1, "subject": "one late"}})")}});
    // Ticket 2 answers without a delay while ticket 1 takes 300 ms, so the answer for the ticket
    // left behind arrives last.
    respond("GET", "/lumora/v1/support/tickets/2", 200, R"({"data": {"id": 2, "subject": "two fresh"}})");
    openPanel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->loading(); }, 3000));
    panel->selectTicket(QStringLiteral("2"));
    ASSERT_TRUE(settled());
    // Without this wait the checks below could pass merely because ticket 1's answer had not been
    // sent yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered("GET", "/lumora/v1/support/tickets/1") == 1; }, 5000));
    settleRequests();
    EXPECT_EQ(panel->selectedId(), QStringLiteral("2"));
    EXPECT_EQ(panel->selected()->subject(), QStringLiteral("two fresh"));

    // A reply sent on 2, then a switch to 1 before it is answered: 2 is shown again.
    script(Json{{"method", "POST"}, {"path", "/wp-json/lumora/v1/support/tickets/2/reply"}, {"action", "respond"},
                {"status", 200}, {"delay_ms", 300}, {"body", Json::parse(R"({"data": {"id": 2, "subject": "two"}})")}});
    panel->replyField()->setText(QStringLiteral("hello"));
    // Started without awaiting it, so that the switch on the next line happens while the reply is
    // still on its way.
    panel->sendReply();
    panel->selectTicket(QStringLiteral("1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->sending(); }, 3000));
    EXPECT_EQ(panel->selectedId(), QStringLiteral("2"));
    // The service's answer for ticket 2 holds no replies, so this text can come only from the
    // locally kept reply.
    EXPECT_TRUE(bubbleTexts().contains(QStringLiteral("hello")));
}

TEST_F(SupportPanelTest, AnOlderListAnswerIsDroppedForTheNewestOne)
{
    // With "times" set to 1 this slow answer serves the first list request, and the second one
    // gets the quick answer scripted below.
    script(Json{{"method", "GET"}, {"path", std::string("/wp-json") + kPanelTickets}, {"action", "respond"}, {"status", 200},
                {"delay_ms", 400}, {"times", 1}, {"body", Json::parse(R"({"data": [{"id": 1, "subject": "old"}]})")}});
    serveTickets(R"({"data": [{"id": 2, "subject": "new"}]})");
    respond("GET", "/lumora/v1/support/tickets/2", 200, R"({"data": {"id": 2, "subject": "new"}})");
    openPanel();
    // Asks again while the first request is still open. The newer answer then arrives first and
    // the older one about 400 ms later.
    panel->loadTickets(false);
    ASSERT_TRUE(settled());
    // Both answers must have gone out before the list is checked, or the old one would never get
    // the chance to overwrite the new.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered("GET", kPanelTickets) == 2; }, 5000));
    settleRequests();
    ASSERT_EQ(panel->tickets().size(), 1);
    EXPECT_EQ(panel->tickets().first().subject(), QStringLiteral("new"));
    EXPECT_EQ(panel->selectedId(), QStringLiteral("2"));
    EXPECT_FALSE(panel->loading());
}

TEST_F(SupportPanelTest, ARefusedReplyKeepsTheTextAndStoresNothing)
{
    serveTickets(R"({"data": [{"id": 3, "subject": "s", "status": "open"}, {"id": 4, "subject": "c", "status": "Closed"}]})");
    respond("GET", "/lumora/v1/support/tickets/3", 200, R"({"data": {"id": 3}})");
    respond("GET", "/lumora/v1/support/tickets/4", 200, R"({"data": {"id": 4, "status": "closed"}})");
    respond("POST", "/lumora/v1/support/tickets/3/reply", 500, R"({})");
    openPanel();
    ASSERT_TRUE(settled());
    panel->replyField()->setText(QStringLiteral("kept"));
    // The 500 answer must lead to a message and leave the field alone, so that the user can send
    // the same text again.
    awaitTask(panel->sendReplyTask());
    EXPECT_TRUE(shown(kReplyFailed));
    EXPECT_EQ(panel->replyField()->text(), QStringLiteral("kept"));
    // This is the opening message's bubble, present although the detail carries no message. A
    // second one would mean that the refused reply had been kept locally.
    EXPECT_EQ(bubbleTexts().size(), 1);

    // A closed ticket takes no reply at all.
    awaitTask(panel->selectTicketTask(panel->tickets().at(1)));
    panel->replyField()->setText(QStringLiteral("no"));
    awaitTask(panel->sendReplyTask());
    // Looks at the requests and not at an error text: the reply has to be stopped before it
    // reaches the service.
    EXPECT_TRUE(requests("POST", "/lumora/v1/support/tickets/4/reply").empty());
}

TEST_F(SupportPanelTest, TheNewTicketDialogStaysOpenUntilTheTicketIsFiled)
{
    serveTickets(R"({"data": [{"id": 1, "subject": "old"}]})");
    respond("GET", "/lumora/v1/support/tickets/1", 200, R"({"data": {"id": 1}})");
    openPanel();
    ASSERT_TRUE(settled());
    // The dialog gets a plain pointer to the panel. It is local to the test and so is destroyed
    // before the fixture's panel.
    SupportTicketDialogState dialog(panel.get());
    QSignalSpy done(&dialog, &SupportTicketDialogState::doneRequested);
    // A subject of spaces counts as missing, so this attempt ends with a message and no request.
    dialog.subjectField()->setText(QStringLiteral("  "));
    dialog.messageField()->setText(QStringLiteral("body"));
    awaitTask(dialog.sendTask());
    EXPECT_TRUE(shown(kEnterSubjectAndMessage));
    EXPECT_TRUE(requests("POST", kPanelTickets).empty());

    dialog.subjectField()->setText(QStringLiteral(" s "));
    dialog.setDepartment(SupportTicketDialogState::Department::BillingDepartment);
    // An HTTP 200 can still be a refusal: "success" decides. The empty "message" gives nothing to
    // show, so the general failure text is used.
    respond("POST", kPanelTickets, 200, R"({"success": false, "message": ""})");
    awaitTask(dialog.sendTask());
    EXPECT_TRUE(shown(texts::kTicketFailed.toString()));
    // No signal, so the dialog stays open, and the typed message is still there for another try.
    EXPECT_EQ(done.count(), 0);
    EXPECT_EQ(dialog.messageField()->text(), QStringLiteral("body"));

    clearScripts();
    respond("POST", kPanelTickets, 200, R"({"success": true})");
    serveTickets(R"({"data": [{"id": 2, "subject": "s"}, {"id": 1, "subject": "old"}]})");
    respond("GET", "/lumora/v1/support/tickets/2", 200, R"({"data": {"id": 2, "subject": "s"}})");
    awaitTask(dialog.sendTask());
    // The count covers the three attempts together; the blank and the refused one added nothing.
    EXPECT_EQ(done.count(), 1);
    EXPECT_TRUE(shown(kTicketMade));
    // The new ticket is selected without a call from the test, once the panel has its new list, so
    // the test has to wait for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->selectedId() == QLatin1String("2"); }, 3000));
    const std::vector<Json> posts = requests("POST", kPanelTickets);
    // The refused attempt and the accepted one. The blank subject sent none, so index 1 is the
    // accepted request.
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(body(posts[1]), Json::parse(R"({"subject": "s", "message": "body", "category": "billing"})"));
}

// A missing repository is the caller's mistake, not a failed load: it reaches the test instead of the
// page's error text.
TEST(SupportPanelWithoutServices, LoadingIsAProgrammingError)
{
    // Has to exist before start(), so that the error raised there is collected.
    HeardProgrammingErrors heard;
    DesktopSupportPanelState panel;
    panel.start();
    ASSERT_EQ(heard.errors.size(), 1);
    // The beginning and the end are checked apart, which leaves the text between them free to
    // change.
    EXPECT_TRUE(heard.errors.front().startsWith(QStringLiteral("support: load tickets | programming error ")));
    EXPECT_TRUE(heard.errors.front().endsWith(QStringLiteral(": no repository above tessaro::DesktopSupportPanelState")));
    EXPECT_FALSE(panel.loadFailed());
}

struct PanelShownCase {
    // Becomes the last part of the test's name, so it must be unique and hold nothing but letters,
    // digits and underscores.
    const char *name;
    int status;
    const char *reply;
    DesktopSupportPanelState::Shown shown;
};

// The fixture already brings googletest's Test base. WithParamInterface adds just the parameter,
// where TestWithParam would bring in a second Test.
class SupportPanelShown : public SupportPanelTest, public ::testing::WithParamInterface<PanelShownCase> {};

TEST_P(SupportPanelShown, TheListShowsOneOfFour)
{
    const PanelShownCase &c = GetParam();
    respond("GET", kPanelTickets, c.status, c.reply);
    openPanel();
    // Read before settled() runs the event loop, while the list's answer is still outstanding.
    // This is the fourth state, which the cases below do not list.
    EXPECT_EQ(panel->shown(), DesktopSupportPanelState::Shown::Loading);
    ASSERT_TRUE(settled());
    EXPECT_EQ(panel->shown(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SupportPanelShown,
    ::testing::Values(PanelShownCase{"Tickets", 200, R"({"data": [{"id": 5, "subject": "a"}]})", DesktopSupportPanelState::Shown::Tickets},
                      PanelShownCase{"NoTickets", 200, R"({"data": []})", DesktopSupportPanelState::Shown::Empty},
                      PanelShownCase{"Failed", 500, "{}", DesktopSupportPanelState::Shown::Failed}),
    [](const ::testing::TestParamInfo<PanelShownCase> &info) { return std::string(info.param.name); });

TEST_F(SupportPanelTest, AListOfAnotherShapeShowsTheFailureAndWritesWhy)
{
    // A successful answer whose "data" is an object where a list is expected. The panel must treat
    // it as a failed load and not as an empty list.
    serveTickets(R"({"data": {"id": 1}})");
    openPanel();
    ASSERT_TRUE(settled());
    EXPECT_TRUE(panel->loadFailed());
    // The page shows just that loading failed, so the reason has to be found in the log. The line
    // break in the text proves that nothing follows the reason.
    EXPECT_TRUE(writtenLog().contains(QStringLiteral(" [support] load tickets failed: json data is not a list\n")))
        << writtenLog().toStdString();
}

} // namespace
} // namespace tessaro::testing
