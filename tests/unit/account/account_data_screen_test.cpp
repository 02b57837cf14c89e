/*
 * Drives the account data page, its item dialog and the playback settings through their public
 * calls against scripted replies, then compares the page's state, the requests the service logged
 * and the message bar texts. Replies are scripted before a page is opened, because opening it
 * starts the load, and a test waits for that load before it acts. Coroutine tasks are awaited
 * directly, while calls that just start work are followed by a bounded wait. Where a test claims
 * that nothing was sent or that a late answer was dropped, it settles the requests first. Two
 * tests check pure mappings and need no service.
 */
#include "unit/account/account_data_fixture.h"

#include "account_texts.h"
#include "account_item_dialog_state.h"
#include "core/repositories/account_data_texts.h"
#include "playset_options.h"

#include <QSignalSpy>

namespace tessaro::testing {
namespace {

using namespace account_data;

// Paths as respond() and requests() take them, without the /wp-json prefix. A rule handed to
// script() directly has to carry the prefix itself.
const char kTransactions[] = "/lumora/v1/account/transactions";
const char kRequests[] = "/lumora/v1/account/requests";
const char kComments[] = "/lumora/v1/account/comments";
const char kTickets[] = "/lumora/v1/support/tickets";
const char kProfile[] = "/lumora/v1/account/profile";
const char kLists[] = "/lumora/v1/account/lists";
const char kPlayset[] = "/lumora/v1/account/playset";
const char kImdb[] = "/lumora/v1/requests/imdb-search";

// --- rows of the generic layout ---

struct RowsCase {
    // Becomes the suffix of the test's name, so googletest needs it unique in its table and made
    // of ASCII letters, digits or underscores.
    const char *name;
    const char *route;
    const char *path;
    const char *reply;
    // Expected title and subtitle of each row, in display order; empty when the reply must give no
    // row.
    std::vector<std::pair<QString, QString>> rows;
};

// The fixture is already a googletest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class AccountRows : public AccountDataTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(AccountRows, EachRouteBuildsItsRows)
{
    const RowsCase &c = GetParam();
    respond("GET", c.path, 200, c.reply);
    openPage(QString::fromLatin1(c.route));
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(page->error().isEmpty());
    // Must stop the test on a mismatch, because the loop below indexes the page's rows by the
    // expected count.
    ASSERT_EQ(page->rows().size(), qsizetype(c.rows.size()));
    for (size_t i = 0; i < c.rows.size(); ++i) {
        EXPECT_EQ(page->rows().at(qsizetype(i)).title, c.rows[i].first) << i;
        EXPECT_EQ(page->rows().at(qsizetype(i)).subtitle, c.rows[i].second) << i;
    }
}

// A payment with an empty date and status keeps both separators, while a request with an empty
// note drops its separator too. A title that holds markup has to come through character for
// character, and a ticket's created_at of 0 adds nothing to its subtitle.
INSTANTIATE_TEST_SUITE_P(
    Routes, AccountRows,
    ::testing::Values(
        RowsCase{"Payments", "/account/transactions", kTransactions,
                 R"({"data": [{"id": 1, "order_label": "سفارش ۱", "amount": 1250000, "date": "1403/01/02", "status_label": "موفق"},
                              {"id": 2, "order_label": "<b>x</b>", "amount": 0, "date": "", "status_label": ""}]})",
                 {{QStringLiteral("سفارش ۱"), QStringLiteral("1250000 تومان  •  1403/01/02  •  موفق")},
                  {QStringLiteral("<b>x</b>"), QStringLiteral("0 تومان  •    •  ")}}},
        RowsCase{"Requests", "/account/requests", kRequests,
                 R"({"data": [{"title": "Dune", "status": "pending", "status_label": "در انتظار", "note": "دوبله"},
                              {"title": "Heat", "status": "pending", "status_label": "در انتظار", "note": ""}]})",
                 {{QStringLiteral("Dune"), QStringLiteral("در انتظار  •  دوبله")},
                  {QStringLiteral("Heat"), QStringLiteral("در انتظار")}}},
        RowsCase{"Comments", "/account/comments", kComments,
                 R"({"data": {"items": [{"content": "عالی بود", "post_title": "Dune", "date": "2024-01-02"}]}})",
                 {{QStringLiteral("Dune"), QStringLiteral("عالی بود\n2024-01-02")}}},
        RowsCase{"TicketsAsAPage", "/account/support", kTickets,
                 R"({"data": [{"id": 5, "subject": "پخش", "status": "open", "message": "کار نمی‌کند", "created_at": 0}]})",
                 {{QStringLiteral("پخش"), QStringLiteral("open  •  کار نمی‌کند")}}},
        RowsCase{"NothingIsNoRow", "/account/transactions", kTransactions, R"({"data": []})", {}}),
    [](const ::testing::TestParamInfo<RowsCase> &info) { return std::string(info.param.name); });

// Four loads on the same route: a good one, a server error, a malformed reply and a good one
// again. The error text must come and go without the rows being lost in between.
TEST_F(AccountDataTest, AFailedReadShowsTheFixedTextKeepsTheRowsAndRetries)
{
    respond("GET", kTransactions, 200, R"({"data": [{"id": 1, "order_label": "a", "amount": 5}]})");
    openPage(QStringLiteral("/account/transactions"));
    ASSERT_TRUE(loaded());
    ASSERT_EQ(page->rows().size(), 1);

    // The good reply is cleared first, so that the next load meets the failure.
    clearScripts();
    respond("GET", kTransactions, 500, R"({"code": "boom", "message": "server says no"})");
    page->load();
    // The flag has to be up as soon as load() returns. Otherwise loaded() would pass at once and
    // the checks after it would read the state of the previous load.
    EXPECT_TRUE(page->loading());
    ASSERT_TRUE(loaded());
    EXPECT_EQ(page->error(), kLoadFailed);
    // The row of the first load stays beside the error text.
    EXPECT_EQ(page->rows().size(), 1);

    // A reply of the wrong shape is a failure too.
    clearScripts();
    respond("GET", kTransactions, 200, R"({"data": [{"id": 1, "amount": "lots"}]})");
    page->load();
    ASSERT_TRUE(loaded());
    EXPECT_EQ(page->error(), kLoadFailed);

    clearScripts();
    // These rows carry no amount and still load: a missing amount is accepted, where the text
    // "lots" in its place was not.
    respond("GET", kTransactions, 200, R"({"data": [{"id": 1, "order_label": "a"}, {"id": 2, "order_label": "b"}]})");
    page->load();
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(page->error().isEmpty());
    EXPECT_EQ(page->rows().size(), 2);
    // No cache between visits: a second page reads again.
    const size_t before = requests("GET", kTransactions).size();
    // Replaces the first page with a new one. The count was taken just before, so exactly one
    // further GET must be logged.
    openPage(QStringLiteral("/account/transactions"));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(requests("GET", kTransactions).size(), before + 1);
}

// --- what the body of each form shows ---

struct ShownCase {
    const char *name;
    const char *route;
    const char *path;
    int status;
    const char *reply;
    // What the page shows once the load has ended; Loading is checked for each case before that.
    DesktopAccountDataScreenState::Shown shown;
};

class AccountShown : public AccountDataTest, public ::testing::WithParamInterface<ShownCase> {};

// The first check runs before the event loop has handled the reply, so it sees Loading whatever
// the status. After the load a 500 must win over the form: the profile and playset routes then
// show Failed, not their fields.
TEST_P(AccountShown, TheFailureComesBeforeWhatTheFormHolds)
{
    using Shown = DesktopAccountDataScreenState::Shown;
    const ShownCase &c = GetParam();
    respond("GET", c.path, c.status, c.reply);
    openPage(QString::fromLatin1(c.route));
    EXPECT_EQ(page->shown(), Shown::Loading);
    ASSERT_TRUE(loaded());
    EXPECT_EQ(page->shown(), c.shown);
}

// An empty reply means Empty on the row and list routes. The profile route has no rows either, yet
// must report Profile.
INSTANTIATE_TEST_SUITE_P(
    Forms, AccountShown,
    ::testing::Values(
        ShownCase{"Rows", "/account/requests", kRequests, 200, R"({"data": [{"title": "Dune"}]})", DesktopAccountDataScreenState::Shown::Rows},
        ShownCase{"NoRows", "/account/comments", kComments, 200, R"({"data": {"items": []}})", DesktopAccountDataScreenState::Shown::Empty},
        ShownCase{"FailedRows", "/account/transactions", kTransactions, 500, "{}", DesktopAccountDataScreenState::Shown::Failed},
        ShownCase{"TicketsAsAPage", "/account/support", kTickets, 200, R"({"data": []})", DesktopAccountDataScreenState::Shown::Empty},
        ShownCase{"ProfileHasNoRows", "/account/edit", kProfile, 200, R"({"data": {"display_name": "Ali"}})",
                  DesktopAccountDataScreenState::Shown::Profile},
        ShownCase{"FailedProfile", "/account/edit", kProfile, 500, "{}", DesktopAccountDataScreenState::Shown::Failed},
        ShownCase{"Lists", "/account/lists", kLists, 200, R"({"data": [{"id": 1, "title": "A"}]})", DesktopAccountDataScreenState::Shown::Lists},
        ShownCase{"NoLists", "/account/lists", kLists, 200, R"({"data": []})", DesktopAccountDataScreenState::Shown::Empty},
        ShownCase{"Settings", "/account/playset", kPlayset, 200, R"({"data": {"quality": 3}})", DesktopAccountDataScreenState::Shown::Settings},
        ShownCase{"FailedSettings", "/account/playset", kPlayset, 500, "{}", DesktopAccountDataScreenState::Shown::Failed}),
    [](const ::testing::TestParamInfo<ShownCase> &info) { return std::string(info.param.name); });

// Follows the detail area from no choice through loading to shown, and back to no choice when the
// archive switch is used.
TEST_F(AccountDataTest, TheDetailAreaFollowsTheChoiceAndItsTitles)
{
    using Detail = DesktopAccountDataScreenState::Detail;
    respond("GET", kLists, 200, R"({"data": [{"id": 1, "title": "A"}]})");
    // The delay keeps the titles on their way long enough for DetailLoading to be seen.
    script(Json{{"method", "GET"}, {"path", "/wp-json/lumora/v1/account/lists/1"}, {"action", "respond"},
                {"status", 200}, {"delay_ms", 100}, {"body", Json::parse(R"({"data": {"media": []}})")}});
    openPage(QStringLiteral("/account/lists"));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(page->detail(), Detail::NoListChosen);
    page->selectList(QStringLiteral("1"));
    EXPECT_EQ(page->detail(), Detail::DetailLoading);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->detail() == Detail::DetailShown; }, 3000));
    // The choice is dropped at once, without waiting for the other kind of lists to arrive.
    page->toggleArchivedLists();
    EXPECT_EQ(page->detail(), Detail::NoListChosen);
}

// The list dialog offers two kinds; the service's other kinds go back as the list had them.
TEST(AccountListKinds, TheServiceNamesTurnIntoTheDialogsKindsAndBack)
{
    using Kind = DesktopAccountDataScreenState::ListKind;
    // The comparison is exact: "Series" with a capital is OtherKind, not SeriesKind.
    const struct {
        const char *type;
        Kind kind;
    } cases[] = {{"movies", Kind::MoviesKind}, {"series", Kind::SeriesKind}, {"odd", Kind::OtherKind}, {"", Kind::OtherKind},
                 {"Series", Kind::OtherKind}};
    for (const auto &c : cases) {
        const QString type = QString::fromLatin1(c.type);
        EXPECT_EQ(DesktopAccountDataScreenState::listKindOf(type), c.kind) << c.type;
        // Round trip with the list's own type as the fallback: "odd" becomes OtherKind, and
        // OtherKind with "odd" gives "odd" again. Without that second argument the service's own
        // name would be lost on saving.
        EXPECT_EQ(DesktopAccountDataScreenState::listTypeOf(int(c.kind), type), type) << c.type;
    }
    // A kind the user picked replaces the list's own.
    EXPECT_EQ(DesktopAccountDataScreenState::listTypeOf(int(Kind::SeriesKind), QStringLiteral("odd")), QStringLiteral("series"));
    // The pick wins over a type the dialog knows as well, not just over an unknown one.
    EXPECT_EQ(DesktopAccountDataScreenState::listTypeOf(int(Kind::MoviesKind), QStringLiteral("series")), QStringLiteral("movies"));
}

// When embedded, the support route takes its form but leaves the reading of tickets to others, so
// start() must not send a request.
TEST_F(AccountDataTest, TheEmbeddedSupportRouteAsksNothingItself)
{
    openPage(QStringLiteral("/account/support"), true);
    EXPECT_EQ(page->form(), DesktopAccountDataScreenState::Form::SupportForm);
    // An empty request log proves nothing until a request already begun has had time to arrive.
    settleRequests();
    EXPECT_TRUE(requests("GET", kTickets).empty());
    // With no read of its own to end, the page stays in its loading state.
    EXPECT_TRUE(page->loading());
}

// Ticket 6 is answered with null data and must neither emit ticketShown nor put up a message;
// ticket 5 must open once.
TEST_F(AccountDataTest, ATicketRowOpensTheAnsweredTicketAndNothingForNone)
{
    respond("GET", kTickets, 200, R"({"data": [{"id": 5, "subject": "old"}, {"id": 6, "subject": "gone"}]})");
    respond("GET", "/lumora/v1/support/tickets/5", 200, R"({"data": {"id": 5, "subject": "fresh", "replies": [{"message": "hi"}]}})");
    respond("GET", "/lumora/v1/support/tickets/6", 200, R"({"data": null})");
    openPage(QStringLiteral("/account/support"));
    ASSERT_TRUE(loaded());
    QList<SupportTicket> opened;
    QObject::connect(page.get(), &DesktopAccountDataScreenState::ticketShown, page.get(),
                     [&](const SupportTicket &ticket) { opened.append(ticket); });
    page->activateRow(1);
    page->activateRow(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 3000));
    // The wait above ends at the first signal. Settling gives a wrong second signal, or a message
    // for the null ticket, the chance to show up before the counts are checked.
    settleRequests();
    ASSERT_EQ(opened.size(), 1);
    // The row's own subject is "old", so "fresh" proves that the ticket comes from the read made
    // on activation.
    EXPECT_EQ(opened.first().subject(), QStringLiteral("fresh"));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(AccountDataTest, QuickArchiveSwitchesShowOnlyTheNewestKind)
{
    // The first (archived) reply comes last.
    script(Json{{"method", "GET"}, {"path", std::string("/wp-json") + kLists}, {"query", {{"archived", "1"}}},
                {"action", "respond"}, {"status", 200}, {"delay_ms", 400},
                {"body", Json::parse(R"({"data": [{"id": 9, "title": "archived", "archived": true}]})")}});
    // Answers the reads of active lists, before and after the two switches, without delay, so both
    // are done while the archived reply still waits.
    respond("GET", kLists, 200, R"({"data": [{"id": 1, "title": "active"}]})");
    openPage(QStringLiteral("/account/lists"));
    ASSERT_TRUE(loaded());
    page->toggleArchivedLists();
    page->toggleArchivedLists();
    // Three reads are expected: the opening one, the archived one and the active one again.
    // Loading may end while the archived answer is still outstanding.
    ASSERT_TRUE(QTest::qWaitFor([&] { return requests("GET", kLists).size() == 3 && !page->loading(); }, 3000));
    // Waits for the delayed third answer. Checked any earlier, the page would look right even if
    // it let a late answer overwrite the newer lists.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered("GET", kLists) == 3; }, 5000));
    settleRequests();
    EXPECT_FALSE(page->showArchived());
    ASSERT_EQ(page->lists().size(), 1);
    EXPECT_EQ(page->lists().first().title(), QStringLiteral("active"));
    EXPECT_FALSE(page->loading());
}

// List 1 is chosen first but answers last, so its titles reach a page that has moved on to list 2.
// The second half edits list 2, whose type the dialog does not know.
TEST_F(AccountDataTest, LateTitlesOfAnEarlierChoiceAreDropped)
{
    respond("GET", kLists, 200, R"({"data": [{"id": 1, "title": "A"}, {"id": 2, "title": "B", "type": "odd"}]})");
    script(Json{{"method", "GET"}, {"path", "/wp-json/lumora/v1/account/lists/1"}, {"action", "respond"},
                {"status", 200}, {"delay_ms", 300}, {"body", Json::parse(R"({"data": {"media": [{"id": 11, "title": "a1"}]}})")}});
    respond("GET", "/lumora/v1/account/lists/2", 200, R"({"data": {"media": [{"id": 21, "title": "b1"}]}})");
    openPage(QStringLiteral("/account/lists"));
    ASSERT_TRUE(loaded());
    page->selectList(QStringLiteral("1"));
    page->selectList(QStringLiteral("2"));
    // Ends with list 2's titles; the next wait is for list 1's late answer, which must change
    // nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->detailLoading(); }, 3000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered("GET", "/lumora/v1/account/lists/1") == 1; }, 5000));
    settleRequests();
    EXPECT_EQ(page->selectedListId(), QStringLiteral("2"));
    ASSERT_TRUE(page->selectedDetail());
    ASSERT_EQ(page->selectedDetail()->items().size(), 1);
    EXPECT_EQ(page->selectedDetail()->items().first().title(), QStringLiteral("b1"));

    // An unknown kind goes back unchanged unless the user picks one.
    respond("PUT", "/lumora/v1/account/lists/2", 200, R"({"success": true})");
    page->editListTitleField()->setText(QStringLiteral("  B2 "));
    awaitTask(page->editListAnswered(*page->selectedList(), QStringLiteral("odd")));
    const std::vector<Json> puts = requests("PUT", "/lumora/v1/account/lists/2");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(body(puts[0])["type"], "odd");
    EXPECT_EQ(body(puts[0])["title"], "B2");
    // A successful edit leaves no list chosen.
    EXPECT_FALSE(page->selectedList());
    EXPECT_TRUE(shown(kListEdited));
}

// List 2 is the chosen one when a title is added to list 1, so the test can tell choosing the
// changed list again from merely keeping the choice.
TEST_F(AccountDataTest, AddAndRemoveChooseTheirListAgain)
{
    respond("GET", kLists, 200, R"({"data": [{"id": 1, "title": "A"}, {"id": 2, "title": "B"}]})");
    respond("GET", "/lumora/v1/account/lists/1", 200, R"({"data": {"media": [{"id": 11, "title": "a1"}]}})");
    respond("GET", "/lumora/v1/account/lists/2", 200, R"({"data": {"media": []}})");
    respond("POST", "/lumora/v1/account/lists/1/items", 200, R"({"success": true})");
    openPage(QStringLiteral("/account/lists"));
    ASSERT_TRUE(loaded());
    // A copy, not a reference, so it stays valid if the page replaces its lists during the calls
    // below.
    const UserListItem first = page->lists().first();
    page->selectList(QStringLiteral("2"));
    // An empty id sends nothing and says nothing.
    page->addItemIdField()->setText(QStringLiteral("  "));
    awaitTask(page->addItemAnswered(first));
    EXPECT_TRUE(requests("POST", "/lumora/v1/account/lists/1/items").empty());

    page->addItemIdField()->setText(QStringLiteral(" 11 "));
    awaitTask(page->addItemAnswered(first));
    const std::vector<Json> posts = requests("POST", "/lumora/v1/account/lists/1/items");
    ASSERT_EQ(posts.size(), 1u);
    // The id goes out trimmed and as a JSON string, not as a number.
    EXPECT_EQ(body(posts[0])["post_id"], "11");
    EXPECT_EQ(page->selectedListId(), QStringLiteral("1"));
    ASSERT_TRUE(page->selectedDetail());
    EXPECT_EQ(page->selectedDetail()->items().size(), 1);

    // A failed removal must report itself and leave list 1 chosen.
    respond("DELETE", "/lumora/v1/account/lists/1/items", 500, R"({})");
    awaitTask(page->removeItemAnswered(first, QStringLiteral("11")));
    EXPECT_TRUE(shown(kRemoveTitleFailed));
    EXPECT_EQ(page->selectedListId(), QStringLiteral("1"));
}

TEST_F(AccountDataTest, CreateKeepsTheChoiceAndAnEmptyRefusalStillSaysSomething)
{
    respond("GET", kLists, 200, R"({"data": [{"id": 1, "title": "A"}]})");
    respond("GET", "/lumora/v1/account/lists/1", 200, R"({"data": {"media": []}})");
    openPage(QStringLiteral("/account/lists"));
    ASSERT_TRUE(loaded());
    // Awaited, so the titles of list 1 have been read before the create calls begin.
    awaitTask(page->selectListTask(page->lists().first()));
    page->newListTitleField()->setText(QStringLiteral(" "));
    EXPECT_FALSE(page->newListTitleGiven());
    page->newListTitleField()->setText(QStringLiteral(" New "));
    page->newListDescriptionField()->setText(QStringLiteral(" d "));
    EXPECT_TRUE(page->newListTitleGiven());

    // The refusal comes with status 200 and an empty message, so neither the status nor the
    // service's text can tell the user anything; the fixed text has to step in.
    respond("POST", kLists, 200, R"({"success": false, "message": ""})");
    awaitTask(page->createListAnswered(QStringLiteral("series")));
    EXPECT_TRUE(shown(texts::kListCreateFailed.toString()));

    clearScripts();
    respond("GET", kLists, 200, R"({"data": [{"id": 1, "title": "A"}, {"id": 3, "title": "New"}]})");
    respond("POST", kLists, 200, R"({"success": true})");
    awaitTask(page->createListAnswered(QStringLiteral("series")));
    const std::vector<Json> posts = requests("POST", kLists);
    // Clearing the scripts does not clear the request log, so the refused attempt is still the
    // first entry and the new one is at index 1.
    ASSERT_EQ(posts.size(), 2u);
    // Compares the whole body, so an extra field fails as well; title and description must both be
    // trimmed.
    EXPECT_EQ(body(posts[1]), Json::parse(R"({"title": "New", "type": "series", "description": "d"})"));
    EXPECT_TRUE(shown(kListMade));
    EXPECT_EQ(page->lists().size(), 2);
    // The new list has id 3, but creating it must not move the choice away from list 1.
    EXPECT_EQ(page->selectedListId(), QStringLiteral("1"));
}

// --- the profile and password form ---

TEST_F(AccountDataTest, TheProfileGoesTrimmedAndTheFieldsKeepWhatWasTyped)
{
    respond("GET", kProfile, 200, R"({"data": {"display_name": "Ali", "email": "a@x.com", "mobile": "0912"}})");
    respond("PUT", kProfile, 200, R"({"success": true})");
    respond("GET", "/lumora/v1/account", 200, R"({"data": {"username": "ali"}})");
    openPage(QStringLiteral("/account/edit"));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(page->displayNameField()->text(), QStringLiteral("Ali"));
    EXPECT_EQ(page->mobileField()->text(), QStringLiteral("0912"));
    // The leading blanks are trimmed, but the zero-width non-joiner at the end is not white space.
    // It stays in the request, and so does the blank before it.
    page->displayNameField()->setText(QStringLiteral("  Ali R \u200C"));
    // A cleared field must be sent as an empty string, neither left out nor sent as null.
    page->emailField()->setText(QString());
    awaitTask(page->saveProfileTask());
    const std::vector<Json> puts = requests("PUT", kProfile);
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(body(puts[0]), Json::parse(R"({"display_name": "Ali R \u200c", "email": "", "mobile": "0912"})"));
    // Trimming applies to the request alone; the field still holds the text as typed.
    EXPECT_EQ(page->displayNameField()->text(), QStringLiteral("  Ali R \u200C"));
    EXPECT_TRUE(shown(kProfileSaved));
}

struct PasswordCase {
    const char *name;
    const char *password;
    const char *repeated;
    int status;
    QString message;
    // Whether a PUT may reach the service; false for input the page refuses itself.
    bool sent;
    // Whether both password fields are empty afterwards; after a refusal they must keep their
    // text.
    bool cleared;
};

class PasswordChecks : public AccountDataTest, public ::testing::WithParamInterface<PasswordCase> {};

// The page checks the length, then that both entries agree, and sends after that. Whichever step
// ends the attempt, the busy flag must be down again.
TEST_P(PasswordChecks, LengthThenEqualityThenTheService)
{
    const PasswordCase &c = GetParam();
    respond("GET", kProfile, 200, R"({"data": {}})");
    respond("PUT", kProfile, c.status, c.status == 200 ? R"({"success": true})" : R"({"message": "نه"})");
    respond("GET", "/lumora/v1/account", 200, R"({"data": {"username": "ali"}})");
    openPage(QStringLiteral("/account/edit"));
    ASSERT_TRUE(loaded());
    page->newPasswordField()->setText(QString::fromUtf8(c.password));
    page->repeatPasswordField()->setText(QString::fromUtf8(c.repeated));
    awaitTask(page->changePasswordTask());
    EXPECT_TRUE(shown(c.message));
    EXPECT_FALSE(page->changingPassword());
    const std::vector<Json> puts = requests("PUT", kProfile);
    ASSERT_EQ(puts.size(), c.sent ? 1u : 0u);
    if (c.sent) {
        // Both entries go out exactly as typed, including blanks at either end.
        EXPECT_EQ(body(puts[0]), (Json{{"password", c.password}, {"password_confirm", c.repeated}}));
    }
    EXPECT_EQ(page->newPasswordField()->text().isEmpty(), c.cleared);
    EXPECT_EQ(page->repeatPasswordField()->text().isEmpty(), c.cleared);
}

// The pair "1234567" agrees, so its message can only be about length. " 123456 " has 1 + 6 + 1 = 8
// characters and passes because blanks count. With status 422 the service's own message is shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordChecks,
    ::testing::Values(PasswordCase{"SevenIsShort", "1234567", "1234567", 200, kPasswordTooShort, false, false},
                      PasswordCase{"BlanksCount", " 123456 ", " 123456 ", 200, kPasswordChanged, true, true},
                      PasswordCase{"EightButDifferent", "12345678", "12345679", 200, kPasswordsDiffer, false, false},
                      PasswordCase{"RefusedKeepsThem", "12345678", "12345678", 422, QStringLiteral("نه"), true, false}),
    [](const ::testing::TestParamInfo<PasswordCase> &info) { return std::string(info.param.name); });

// --- the new ticket and content request dialog ---

TEST_F(AccountDataTest, TheDialogKeepsItsTextsAfterARefusedCheckOrAServerError)
{
    respond("GET", kTickets, 200, R"({"data": []})");
    openPage(QStringLiteral("/account/support"));
    ASSERT_TRUE(loaded());
    // True makes it the ticket dialog, false the content request one. The title and body live in
    // the page's fields, not in the dialog.
    AccountItemDialogState dialog(page.get(), true);
    QSignalSpy done(&dialog, &AccountItemDialogState::doneRequested);
    // Trimmed, this leaves 2 characters, one short of the accepted "abc".
    page->newItemTitleField()->setText(QStringLiteral(" ab "));
    page->newItemBodyField()->setText(QStringLiteral("a long message that must survive"));
    awaitTask(dialog.sendTask());
    EXPECT_TRUE(shown(kTicketSubjectShort));
    EXPECT_EQ(page->newItemBodyField()->text(), QStringLiteral("a long message that must survive"));

    page->newItemTitleField()->setText(QStringLiteral("abc"));
    // Six characters as typed but 4 once trimmed, which is refused; "abcde" with 5 goes through
    // below.
    page->newItemBodyField()->setText(QStringLiteral(" abcd "));
    awaitTask(dialog.sendTask());
    EXPECT_TRUE(shown(kTicketMessageShort));
    EXPECT_TRUE(requests("POST", kTickets).empty());

    page->newItemBodyField()->setText(QStringLiteral("abcde"));
    respond("POST", kTickets, 503, R"({})");
    awaitTask(dialog.sendTask());
    // A server error must not ask for the dialog to close, since the user still needs the texts
    // for another try.
    EXPECT_EQ(done.count(), 0);
    EXPECT_EQ(page->newItemTitleField()->text(), QStringLiteral("abc"));
    EXPECT_FALSE(dialog.sending());
    const std::vector<Json> posts = requests("POST", kTickets);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(body(posts[0]), Json::parse(R"({"subject": "abc", "message": "abcde"})"));

    clearScripts();
    respond("POST", kTickets, 200, R"({"success": true})");
    respond("GET", kTickets, 200, R"({"data": [{"id": 1, "subject": "abc"}]})");
    // Sends again without retyping, which works because the failed attempt kept both fields.
    awaitTask(dialog.sendTask());
    EXPECT_EQ(done.count(), 1);
    EXPECT_TRUE(shown(kTicketFiled));
    // The page reads its tickets again after the send; that read may end later than the awaited
    // task, hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->rows().size() == 1; }, 3000));
}

TEST_F(AccountDataTest, APickStaysUntilTheUserEditsTheTitle)
{
    respond("GET", kRequests, 200, R"({"data": []})");
    respond("GET", kImdb, 200,
            R"({"success": true, "data": {"items": [{"imdb": "tt1", "title": "Dune", "year": 2021, "type": "movie", "image": "https://i/1.jpg"},
                                                    {"imdb": "tt2", "title": "Dune II"}]}})");
    openPage(QStringLiteral("/account/requests"));
    ASSERT_TRUE(loaded());
    AccountItemDialogState dialog(page.get(), false);
    // One character is too few to search. " Du " leaves 2 after trimming and is enough.
    page->newItemTitleField()->setText(QStringLiteral("D"));
    EXPECT_FALSE(dialog.canSearch());
    page->newItemTitleField()->setText(QStringLiteral(" Du "));
    EXPECT_TRUE(dialog.canSearch());
    awaitTask(dialog.searchTask());
    ASSERT_EQ(dialog.suggestions().size(), 2);
    // The second hit has no year, so its line starts with 0.
    EXPECT_EQ(dialog.suggestionsValue().at(1).toMap().value(QStringLiteral("line")).toString(), QStringLiteral("0  •  tt2"));
    // Picking copies the hit's title into the field, remembers its id and empties the suggestions.
    dialog.pick(0);
    EXPECT_EQ(page->newItemTitleField()->text(), QStringLiteral("Dune"));
    EXPECT_EQ(dialog.chosenImdb(), QStringLiteral("tt1"));
    EXPECT_TRUE(dialog.suggestions().isEmpty());

    // A new search keeps the pick; only an edit drops it.
    awaitTask(dialog.searchTask());
    EXPECT_EQ(dialog.chosenImdb(), QStringLiteral("tt1"));
    // The pick itself changed the title's text and yet stayed; titleEdited() is what drops it.
    dialog.titleEdited();
    EXPECT_TRUE(dialog.chosenImdb().isEmpty());
    EXPECT_TRUE(dialog.suggestions().isEmpty());

    // The edit dropped the pick, so the search has to run again before there is a hit to pick.
    awaitTask(dialog.searchTask());
    dialog.pick(0);
    respond("POST", kRequests, 200, R"({"success": true})");
    awaitTask(dialog.sendTask());
    const std::vector<Json> posts = requests("POST", kRequests);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(body(posts[0])["imdb"], "tt1");
    EXPECT_EQ(body(posts[0])["title"], "Dune");
    EXPECT_TRUE(shown(kRequestFiled));

    // A hit without a year is sent without one.
    awaitTask(dialog.searchTask());
    dialog.pick(1);
    awaitTask(dialog.sendTask());
    const std::vector<Json> later = requests("POST", kRequests);
    ASSERT_EQ(later.size(), 2u);
    // The 0 shown in the suggestion line must not travel as a year.
    EXPECT_FALSE(body(later[1]).contains("year"));

    clearScripts();
    respond("GET", kImdb, 200, R"({"success": true, "data": {"items": []}})");
    awaitTask(dialog.searchTask());
    EXPECT_TRUE(shown(kImdbNoResult));
}

// --- the playback settings ---

struct MatchCase {
    const char *stored;
    const char *option;
    bool matches;
};

class PlaysetMatching : public ::testing::TestWithParam<MatchCase> {};

TEST_P(PlaysetMatching, BlanksAndCaseDoNotCount)
{
    EXPECT_EQ(playset_options::matches(QString::fromUtf8(GetParam().stored), QString::fromUtf8(GetParam().option)),
              GetParam().matches);
}

// Blanks are ignored inside a value too, as in the rgba pair, but numbers are not rounded: "30" is
// not "28.96". An empty stored value does not stand for "none".
INSTANTIATE_TEST_SUITE_P(Values, PlaysetMatching,
                         ::testing::Values(MatchCase{"#ffffff", "#FFFFFF", true},
                                           MatchCase{"rgba(0,0,0,0.5)", "rgba(0, 0, 0, 0.5)", true},
                                           MatchCase{" None ", "none", true}, MatchCase{"30", "28.96", false},
                                           MatchCase{"3", "2", false}, MatchCase{"", "none", false}));

// A choice changes the page before the service answers. The slow failing PUT leaves time to try a
// second choice and then to see the first one undone.
TEST_F(AccountDataTest, AChoiceShowsAtOnceWaitsAndRollsBackOnFailure)
{
    respond("GET", kPlayset, 200,
            R"j({"data": {"quality": 3, "size_subtitle": "28.96", "color_subtitle": "#ffffff", "bg_subtitle": "rgba(0,0,0,0.5)", "spacing_subtitle": 0, "type_subtitle": "default"}})j");
    script(Json{{"method", "PUT"}, {"path", std::string("/wp-json") + kPlayset}, {"action", "respond"}, {"status", 500},
                {"delay_ms", 300}, {"body", Json::object()}});
    openPage(QStringLiteral("/account/playset"));
    ASSERT_TRUE(loaded());
    const QVariantList groups = page->playsetGroups();
    // Reads the groups afresh on each call and returns the labels marked as chosen, so a group
    // with no match gives an empty list.
    const auto chosen = [&](int group) {
        QStringList labels;
        for (const QVariant &option : page->playsetGroups().at(group).toMap().value(QStringLiteral("options")).toList()) {
            if (option.toMap().value(QStringLiteral("chosen")).toBool())
                labels.append(option.toMap().value(QStringLiteral("label")).toString());
        }
        return labels;
    };
    // The stored quality 3 matches none of the options, so none may be marked.
    EXPECT_TRUE(chosen(0).isEmpty());
    // The stored colour is in lower case and the option in capitals; they must still match.
    EXPECT_EQ(chosen(2), QStringList{QStringLiteral("سفید")});
    EXPECT_EQ(chosen(3), QStringList{QStringLiteral("تیره کم‌رنگ")});

    page->choosePlayset(0, 1);
    EXPECT_TRUE(page->savingPlayset());
    EXPECT_EQ(page->playset()->quality(), 1);
    // Made while the first save is running, this choice is ignored: one PUT is logged and the
    // colour stays as it was.
    page->choosePlayset(2, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->savingPlayset(); }, 3000));
    EXPECT_EQ(requests("PUT", kPlayset).size(), 1u);
    // The failure brings back the stored 3, although no option stands for it.
    EXPECT_EQ(page->playset()->quality(), 3);
    EXPECT_EQ(page->playset()->colorSubtitle(), QStringLiteral("#ffffff"));
    // One message for the failed save; the ignored choice adds none.
    EXPECT_EQ(messages.size(), 1);

    clearScripts();
    respond("PUT", kPlayset, 200, R"({"success": true})");
    // Picks the colour already in force, which is still saved and takes the option's own spelling,
    // "#FFFFFF".
    page->choosePlayset(2, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->savingPlayset(); }, 3000));
    const std::vector<Json> puts = requests("PUT", kPlayset);
    ASSERT_EQ(puts.size(), 2u);
    // Compares the raw text, not parsed JSON, so the field order and the types are fixed too: the
    // size stays a string and the spacing a number. The settings that were not touched are sent
    // along.
    EXPECT_EQ(puts[1]["body"].get<std::string>(),
              R"j({"quality":3,"size_subtitle":"28.96","color_subtitle":"#FFFFFF","bg_subtitle":"rgba(0,0,0,0.5)","spacing_subtitle":0,"type_subtitle":"default"})j");
    EXPECT_EQ(page->playset()->colorSubtitle(), QStringLiteral("#FFFFFF"));
}

} // namespace
} // namespace tessaro::testing
