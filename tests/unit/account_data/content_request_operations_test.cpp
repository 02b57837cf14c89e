/*
 * Tests filing content requests, reading them back, searching titles and reading the user's own
 * comments, all against scripted HTTP replies. A test scripts a reply with respond, awaits a
 * repository call, then checks the result and often the logged requests. The fixture stores a
 * session before each test, and clearing m_store.entries takes it away. Trouble is reported in
 * different ways: the list reads throw, filing answers a text, and the search throws a
 * MessageError with the text to show. clearScripts drops the scripted replies but not the request
 * log, so counts and indexes run over the whole test.
 */
#include "unit/repositories/repository_fixture.h"

#include "core/api/message_error.h"

#include "unit/utils/test_text.h"

#include <vector>

namespace tessaro::testing {
namespace {

const char kRequests[] = "/lumora/v1/account/requests";
const char kImdbSearch[] = "/lumora/v1/requests/imdb-search";
const char kComments[] = "/lumora/v1/account/comments";

class ContentRequestTest : public RepositoryServiceTest {
protected:
    void SetUp() override
    {
        RepositoryServiceTest::SetUp();
        storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    }

    // The search's message error; fails the test when it answered or raised anything else.
    QString searchFailure(const QString &text)
    {
        // An exception of another type passes through uncaught, so GoogleTest reports it itself
        // instead of the failure added below.
        try {
            await(m_repository->searchImdbTitles(text));
        } catch (const MessageError &error) {
            return error.message();
        }
        ADD_FAILURE() << "the search raised no message";
        return {};
    }

    static ContentRequestDraft titleOnly(const QString &title)
    {
        ContentRequestDraft draft;
        draft.title = title;
        return draft;
    }
};

TEST_F(ContentRequestTest, WithoutSessionNothingIsAskedButTheSearch)
{
    // An empty list could also come from a request that found nothing, so the checks of the log
    // are what show that nothing was sent.
    m_store.entries.clear();
    EXPECT_TRUE(await(m_repository->contentRequests()).isEmpty());
    EXPECT_TRUE(await(m_repository->myComments()).isEmpty());
    EXPECT_EQ(await(m_repository->createContentRequest(titleOnly(QStringLiteral("Heat")))),
              QStringLiteral("برای ثبت درخواست ابتدا وارد حساب شوید."));
    EXPECT_TRUE(requests("GET", kRequests).empty());
    EXPECT_TRUE(requests("POST", kRequests).empty());
    EXPECT_TRUE(requests("GET", kComments).empty());

    respond("GET", kImdbSearch, 200, R"({"success": true, "data": {"items": [{"imdb": "tt1", "title": "Heat"}]}})");
    EXPECT_EQ(await(m_repository->searchImdbTitles(QStringLiteral("heat"))).size(), 1);
}

TEST_F(ContentRequestTest, RequestsAreReadAndWrongShapesReachTheCaller)
{
    // The string between the objects is skipped, so three elements give two items. The second has
    // no status and reads as pending.
    respond("GET", kRequests, 200, R"({"data": [{"title": "Heat", "status": "rejected"}, "x", {"title": "Ran"}]})");
    const QList<ContentRequestItem> requestsRead = await(m_repository->contentRequests());
    ASSERT_EQ(requestsRead.size(), 2);
    EXPECT_EQ(requestsRead[0].statusLabel(), QStringLiteral("رد شد"));
    EXPECT_EQ(requestsRead[1].status(), QStringLiteral("pending"));

    clearScripts();
    respond("GET", kRequests, 200, R"({"data": null})");
    EXPECT_TRUE(await(m_repository->contentRequests()).isEmpty());

    // Null data is an empty list, but these are errors: an array as the body, an object in place
    // of the list, and a number where note must be text.
    for (const char *body : {"[]", R"({"data": {}})", R"({"data": [{"note": 4}]})"}) {
        clearScripts();
        respond("GET", kRequests, 200, body);
        EXPECT_THROW(await(m_repository->contentRequests()), json::JsonTypeError) << body;
    }
    clearScripts();
    respond("GET", kRequests, 502, "{}");
    EXPECT_THROW(await(m_repository->contentRequests()), HttpFailure);
}

// draft is filled by position: title, imdb, year, type, image, note. Reordering the fields of
// ContentRequestDraft would put the values below under other keys.
struct DraftCase {
    ContentRequestDraft draft;
    const char *sent;
};

TEST_F(ContentRequestTest, FilingSendsTheTitleAndOnlyTheGivenDetails)
{
    respond("POST", kRequests, 200, R"({"success": true})");
    // Unset texts and a year of 0 or -1 are left out, while the title is sent even when null, as
    // an empty text. The year goes out as text, 1995 as "1995".
    const std::vector<DraftCase> cases = {
        {{QStringLiteral("Heat"), {}, 0, {}, {}, {}}, R"({"title":"Heat"})"},
        {{QString(), {}, -1, {}, {}, {}}, R"({"title":""})"},
        {{QStringLiteral("Heat"), QStringLiteral("tt0113277"), 1995, QStringLiteral("movie"), QStringLiteral("h.jpg"),
          QStringLiteral("دوبله")},
         R"({"title":"Heat","imdb":"tt0113277","year":"1995","type":"movie","image":"h.jpg","note":"دوبله"})"},
        {{QStringLiteral("Heat"), {}, 1995, {}, {}, QStringLiteral("n")}, R"({"title":"Heat","year":"1995","note":"n"})"},
    };
    for (const DraftCase &c : cases)
        EXPECT_EQ(await(m_repository->createContentRequest(c.draft)), std::nullopt) << c.sent;
    const std::vector<Json> sent = requests("POST", kRequests);
    // The loop pairs sent[i] with cases[i], which needs one request per call in call order. Bodies
    // are compared as raw text, so key order counts too.
    ASSERT_EQ(sent.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(sent[i]["body"], cases[i].sent);
}

struct FilingAnswerCase {
    int status;
    const char *body;
    QString answer;
};

TEST_F(ContentRequestTest, FilingAnswersATextForEveryFailure)
{
    // At status 200 a success of 1 is a refusal, not a true. The reply's message is used as it
    // stands, even when empty, and 7 becomes "7"; without one, or with a body that is no object,
    // the default text is answered. Of the failed statuses, 400 gives its message, 403 has its own
    // text and 404 falls back to the default.
    const std::vector<FilingAnswerCase> cases = {
        {200, R"({"success": false})", QStringLiteral("ثبت درخواست ناموفق بود.")},
        {200, R"([])", QStringLiteral("ثبت درخواست ناموفق بود.")},
        {200, R"("accepted")", QStringLiteral("ثبت درخواست ناموفق بود.")},
        {200, R"({"success": false, "message": ""})", QString()},
        {200, R"({"success": 1, "message": 7})", QStringLiteral("7")},
        {400, R"({"message": "تکراری است"})", QStringLiteral("تکراری است")},
        {403, R"({})", QStringLiteral("اجازهٔ انجام این کار را ندارید.")},
        {404, R"({})", QStringLiteral("ثبت درخواست ناموفق بود.")},
    };
    for (const FilingAnswerCase &c : cases) {
        SCOPED_TRACE(c.body);
        clearScripts();
        respond("POST", kRequests, c.status, c.body);
        EXPECT_EQ(await(m_repository->createContentRequest(titleOnly(QStringLiteral("Heat")))), c.answer);
    }
}

TEST_F(ContentRequestTest, SearchTrimsAndNeedsTwoCharacters)
{
    respond("GET", kImdbSearch, 200, R"({"success": true, "data": {"items": []}})");
    // Trimming removes the ideographic space, the plain spaces and the byte order mark. One
    // character is left, so the search answers empty without a request.
    EXPECT_TRUE(await(m_repository->searchImdbTitles(utf16(u"\u3000 a \uFEFF"))).isEmpty());
    EXPECT_TRUE(requests("GET", kImdbSearch).empty());

    await(m_repository->searchImdbTitles(utf16(u" \uFEFFab\u00A0")));
    await(m_repository->searchImdbTitles(QStringLiteral("C++ & co")));
    const std::vector<Json> sent = requests("GET", kImdbSearch);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["raw_query"], "q=ab");
    // This reads the decoded query. An unescaped & would have ended the value early and a bare +
    // could have arrived as a space, so equality shows that both were escaped.
    EXPECT_EQ(sent[1]["query"]["q"], "C++ & co");
}

struct HitsCase {
    const char *body;
    std::vector<const char *> imdbIds;
};

TEST_F(ContentRequestTest, SearchKeepsHitsWithIdAndTitleAndIgnoresOtherShapes)
{
    // In the first case tt2 has no title, B has no id and tt3 is a bare string, so tt1 and tt4
    // remain. The other bodies give no hits and no error, even where success is the text "true".
    const std::vector<HitsCase> cases = {
        {R"({"success": true, "data": {"items": [{"imdb": "tt1", "title": "A", "year": "1999-2001"}, {"imdb": "tt2"},
            {"title": "B"}, "tt3", {"imdb": "tt4", "title": "D"}]}})", {"tt1", "tt4"}},
        {R"({"success": true})", {}},
        {R"({"success": true, "data": {"items": {"imdb": "tt1", "title": "A"}}})", {}},
        {R"({"success": true, "data": [{"imdb": "tt1", "title": "A"}]})", {}},
        {R"({"success": "true", "data": {"items": [{"imdb": "tt1", "title": "A"}]}})", {}},
        {R"([])", {}},
    };
    for (const HitsCase &c : cases) {
        clearScripts();
        respond("GET", kImdbSearch, 200, c.body);
        std::vector<std::string> ids;
        for (const ImdbTitleSuggestion &hit : await(m_repository->searchImdbTitles(QStringLiteral("heat"))))
            ids.push_back(hit.imdb().toStdString());
        EXPECT_EQ(ids, std::vector<std::string>(c.imdbIds.begin(), c.imdbIds.end())) << c.body;
    }
}

TEST_F(ContentRequestTest, SearchFailureRaisesTheTextToShow)
{
    respond("GET", kImdbSearch, 404, "{}");
    EXPECT_EQ(searchFailure(QStringLiteral("heat")), QStringLiteral("جست‌وجو در IMDb انجام نشد."));
    clearScripts();
    // A message of blanks counts as none, so the text for an unavailable server is shown. The log
    // still holds the 404's request, and 1 + 2 makes the 3 expected below.
    respond("GET", kImdbSearch, 503, R"({"message": "  "})");
    EXPECT_EQ(searchFailure(QStringLiteral("heat")), QStringLiteral("سرور موقتاً پاسخگو نیست. کمی بعد دوباره تلاش کنید."));
    EXPECT_EQ(requests("GET", kImdbSearch).size(), 3u) << "a server error is tried once more";
    clearScripts();
    respond("GET", kImdbSearch, 400, R"({"message": "کوتاه است"})");
    EXPECT_EQ(searchFailure(QStringLiteral("heat")), QStringLiteral("کوتاه است"));
}

TEST_F(ContentRequestTest, OwnCommentsReadTheFirstThirtyOnly)
{
    respond("GET", kComments, 200, R"({"data": {"items": [{"content": "خوب", "post_title": "Heat"}, 3]}})");
    const QList<MyCommentEntry> comments = await(m_repository->myComments());
    ASSERT_EQ(comments.size(), 1);
    EXPECT_EQ(comments[0], MyCommentEntry(QStringLiteral("خوب"), QStringLiteral("Heat"), QString()));
    EXPECT_EQ(requests("GET", kComments)[0]["raw_query"], "page=1&per_page=30");

    for (const char *body : {R"({})", R"({"data": null})", R"({"data": {"items": null}})"}) {
        clearScripts();
        respond("GET", kComments, 200, body);
        EXPECT_TRUE(await(m_repository->myComments()).isEmpty()) << body;
    }
    // At these same levels only null or absence stands for no comments; a value of the wrong kind
    // throws.
    for (const char *body : {"[]", R"({"data": []})", R"({"data": {"items": {}}})"}) {
        clearScripts();
        respond("GET", kComments, 200, body);
        EXPECT_THROW(await(m_repository->myComments()), json::JsonTypeError) << body;
    }
}

} // namespace
} // namespace tessaro::testing
