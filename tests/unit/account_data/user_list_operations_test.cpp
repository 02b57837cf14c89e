/*
 * Tests the user's own lists: reading them, opening one, creating one, and the writes that update,
 * archive, restore, delete, add or remove. Each test scripts a reply, awaits the repository call
 * and checks the result, in places with the request that was sent. Reading the lists stops without
 * a session, but opening one and these writes go out anyway. Create answers none or a text to
 * show, the other writes a bool. Those writes stand in a table of callables, so one loop can check
 * the reply handling and the sent request for each.
 */
#include "unit/repositories/repository_fixture.h"

#include "unit/utils/test_text.h"

#include <functional>
#include <vector>

namespace tessaro::testing {
namespace {

const char kLists[] = "/lumora/v1/account/lists";

class UserListTest : public RepositoryServiceTest {
protected:
    void SetUp() override
    {
        RepositoryServiceTest::SetUp();
        storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    }
};

// Reduces the lists to their ids in reply order, so a whole answer compares with one QStringList.
QStringList idsOf(const QList<UserListItem> &lists)
{
    QStringList ids;
    for (const UserListItem &list : lists)
        ids.append(list.id());
    return ids;
}

TEST_F(UserListTest, ListsWithoutSessionAreEmptyAndUnasked)
{
    m_store.entries.clear();
    EXPECT_TRUE(await(m_repository->userLists(QStringLiteral("0"))).isEmpty());
    EXPECT_TRUE(requests("GET", kLists).empty());
}

struct ListsShapeCase {
    const char *body;
    QStringList ids;
};

TEST_F(UserListTest, ListsComeFromDataOrItsItems)
{
    // Lists come from data when it is an array, or from items inside it; a key named lists is not
    // read. The bare 5 is skipped, and the ids 1 and "b" both come out as text. Other kinds of
    // data give no lists and no error.
    const std::vector<ListsShapeCase> cases = {
        {R"({"data": [{"id": 1}, 5, {"id": "b"}]})", {QStringLiteral("1"), QStringLiteral("b")}},
        {R"({"data": {"items": [{"id": 2}]}})", {QStringLiteral("2")}},
        {R"({"data": {"lists": [{"id": 2}]}})", {}},
        {R"({"data": {"items": {"id": 2}}})", {}},
        {R"({"data": "none"})", {}},
        {R"({})", {}},
    };
    for (const ListsShapeCase &c : cases) {
        clearScripts();
        respond("GET", kLists, 200, c.body);
        EXPECT_EQ(idsOf(await(m_repository->userLists(QStringLiteral("1")))), c.ids) << c.body;
    }
    const std::vector<Json> reads = requests("GET", kLists);
    ASSERT_FALSE(reads.empty());
    EXPECT_EQ(reads[0]["raw_query"], "archived=1");
    EXPECT_EQ(reads[0]["headers"]["Authorization"], "Basic YWxpOmFw");
}

TEST_F(UserListTest, ListReadFailuresReachTheCaller)
{
    respond("GET", kLists, 500, "{}");
    EXPECT_THROW(await(m_repository->userLists(QStringLiteral("0"))), HttpFailure);
    EXPECT_EQ(requests("GET", kLists).size(), 2u) << "the hedged read tries twice";
    // An array as the body and a numeric title do throw, although odd kinds of data count as empty
    // in the test above.
    for (const char *body : {"[]", R"({"data": [{"title": 7}]})"}) {
        clearScripts();
        respond("GET", kLists, 200, body);
        EXPECT_THROW(await(m_repository->userLists(QStringLiteral("0"))), json::JsonTypeError) << body;
    }
}

TEST_F(UserListTest, DetailKeepsTitlesWithAnId)
{
    // A title takes its id from post_id or id. The object with neither and the bare string are
    // dropped, so four elements give 10 and 11.
    respond("GET", "/lumora/v1/account/lists/7", 200,
            R"({"data": {"media": [{"post_id": 10, "title": "A"}, {"title": "no id"}, "x", {"id": 11}]}})");
    const std::optional<UserListDetail> detail = await(m_repository->userListDetail(QStringLiteral("7")));
    ASSERT_TRUE(detail);
    ASSERT_EQ(detail->items().size(), 2);
    EXPECT_EQ(detail->items()[0].id(), QStringLiteral("10"));
    EXPECT_EQ(detail->items()[1].id(), QStringLiteral("11"));

    m_store.entries.clear(); // no session check
    clearScripts();
    // An empty object is a list without titles, not a missing list: the optional is set and its
    // items are empty.
    respond("GET", "/lumora/v1/account/lists/7", 200, R"({"data": {}})");
    ASSERT_TRUE(await(m_repository->userListDetail(QStringLiteral("7"))));
    EXPECT_TRUE(await(m_repository->userListDetail(QStringLiteral("7")))->items().isEmpty());
}

struct DetailCase {
    int status;
    const char *body;
    bool typeError;
};

TEST_F(UserListTest, DetailIsNoneWithoutReplyOrList)
{
    // An empty object as data is a valid list, so the 404 row shows that the status alone gives
    // none. Null or missing data gives none too, while an array as data or body, or an object as
    // media, throws.
    const std::vector<DetailCase> cases = {
        {200, R"({"data": null})", false}, {200, R"({"success": true})", false}, {404, R"({"data": {}})", false},
        {200, R"({"data": []})", true},    {200, R"({"data": {"media": {}}})", true}, {200, "[]", true},
    };
    for (const DetailCase &c : cases) {
        SCOPED_TRACE(c.body);
        clearScripts();
        respond("GET", "/lumora/v1/account/lists/7", c.status, c.body);
        if (c.typeError)
            EXPECT_THROW(await(m_repository->userListDetail(QStringLiteral("7"))), json::JsonTypeError);
        else
            EXPECT_EQ(await(m_repository->userListDetail(QStringLiteral("7"))).has_value(), false);
    }
}

TEST_F(UserListTest, IdStaysOneSegmentOfThePath)
{
    // Left unescaped, the ? would cut the path at list 3 and make all=1 a query, so another list
    // would be deleted. The second check shows that no such request went out.
    respond("DELETE", "/lumora/v1/account/lists/3?all=1", 200, R"({"success": true})");
    EXPECT_TRUE(await(m_repository->deleteUserList(QStringLiteral("3?all=1"))));
    EXPECT_TRUE(requests("DELETE", "/lumora/v1/account/lists/3").empty());
}

// answer is none when the list was created; an empty text is still a refusal.
struct CreateCase {
    int status;
    const char *body;
    std::optional<QString> answer;
};

TEST_F(UserListTest, CreateAnswersNoneOrTheTextToShow)
{
    // A message beside success true is ignored. At 200 a false, a "true" given as text and a
    // missing flag refuse, with the message as it stands or the default text. At 500 the message
    // is trimmed. Without one, 429 has its own text and 400 falls back to the default.
    const std::vector<CreateCase> cases = {
        {200, R"({"success": true, "message": "ok"})", std::nullopt},
        {200, R"({"success": false, "message": ""})", QString()},
        {200, R"({"success": "true"})", QStringLiteral("ساخت لیست ناموفق بود")},
        {200, R"({"message": "تکراری"})", QStringLiteral("تکراری")},
        {500, R"({"message": " پر است "})", QStringLiteral("پر است")},
        {429, R"({})", QStringLiteral("تعداد درخواست زیاد است؛ کمی بعد دوباره تلاش کنید.")},
        {400, R"({})", QStringLiteral("ساخت لیست ناموفق بود")},
    };
    for (const CreateCase &c : cases) {
        SCOPED_TRACE(c.body);
        clearScripts();
        respond("POST", kLists, c.status, c.body);
        EXPECT_EQ(await(m_repository->createUserList(QStringLiteral("T"), QStringLiteral("series"), QString())), c.answer);
    }
    // A null description is sent as an empty text, not left out.
    EXPECT_EQ(requests("POST", kLists)[0]["body"], R"({"title":"T","type":"series","description":""})");

    clearScripts();
    respond("POST", kLists, 200, "[]");
    EXPECT_THROW(await(m_repository->createUserList(QStringLiteral("T"), QStringLiteral("movies"), QString())),
                 json::JsonTypeError);
}

// One list write, with what it sends and how it reads a reply that is not an object.
struct WriteCase {
    const char *name;
    // Takes the repository as an argument, so the table can be built outside the fixture. It
    // returns the task, which the test awaits.
    std::function<QCoro::Task<bool>(LumoraRepository &)> call;
    const char *method;
    const char *path;
    const char *sentBody;
    const char *sentQuery;
    // True for add and remove, which throw on an array body; the other writes answer false.
    bool otherBodyIsTypeError;
};

// Both tests below run each row. archive and restore share method and path and differ only in the
// flag sent; add puts post_id into the body, while remove puts it into the query.
std::vector<WriteCase> writeCases()
{
    return {
        {"update",
         [](LumoraRepository &r) {
             return r.updateUserList(QStringLiteral("7"), QStringLiteral("T"), QStringLiteral("movies"), QStringLiteral("D"));
         },
         "PUT", "/lumora/v1/account/lists/7", R"({"title":"T","type":"movies","description":"D"})", "", false},
        {"archive", [](LumoraRepository &r) { return r.archiveUserList(QStringLiteral("7"), true); }, "POST",
         "/lumora/v1/account/lists/7/archive", R"({"archived":true})", "", false},
        {"restore", [](LumoraRepository &r) { return r.archiveUserList(QStringLiteral("7"), false); }, "POST",
         "/lumora/v1/account/lists/7/archive", R"({"archived":false})", "", false},
        {"delete", [](LumoraRepository &r) { return r.deleteUserList(QStringLiteral("7")); }, "DELETE",
         "/lumora/v1/account/lists/7", "", "", false},
        {"add", [](LumoraRepository &r) { return r.addToUserList(QStringLiteral("7"), QStringLiteral("55")); }, "POST",
         "/lumora/v1/account/lists/7/items", R"({"post_id":"55"})", "", true},
        {"remove", [](LumoraRepository &r) { return r.removeFromUserList(QStringLiteral("7"), QStringLiteral("55")); },
         "DELETE", "/lumora/v1/account/lists/7/items", "", "post_id=55", true},
    };
}

TEST_F(UserListTest, WritesAnswerTheServicesFlag)
{
    m_store.entries.clear(); // the writes send without a session too
    for (const WriteCase &c : writeCases()) {
        SCOPED_TRACE(c.name);
        // Only a good status with a boolean true answers true. The 500 says success true and still
        // gives false, and failed statuses do not throw here as they do for the list read.
        for (const auto &[status, body, expected] : std::vector<std::tuple<int, const char *, bool>>{
                 {200, R"({"success": true})", true},
                 {200, R"({"success": 1})", false},
                 {200, R"({})", false},
                 {500, R"({"success": true})", false},
                 {404, R"({})", false},
             }) {
            clearScripts();
            respond(c.method, c.path, status, body);
            EXPECT_EQ(await(c.call(*m_repository)), expected) << status << " " << body;
        }
        const std::vector<Json> sent = requests(c.method, c.path);
        ASSERT_FALSE(sent.empty());
        // The latest request has to be taken: restore uses the method and path of archive, so the
        // first logged entry would be archive's, with archived true.
        EXPECT_EQ(sent.back()["body"], c.sentBody);
        EXPECT_EQ(sent.back()["raw_query"], c.sentQuery);
    }
}

TEST_F(UserListTest, WriteReplyThatIsNoObject)
{
    for (const WriteCase &c : writeCases()) {
        SCOPED_TRACE(c.name);
        clearScripts();
        // The status is good, so the outcome depends on the body alone.
        respond(c.method, c.path, 200, "[]");
        if (c.otherBodyIsTypeError)
            EXPECT_THROW(await(c.call(*m_repository)), json::JsonTypeError);
        else
            EXPECT_FALSE(await(c.call(*m_repository)));
    }
}

} // namespace
} // namespace tessaro::testing
