/*
 * Tests reading and saving the user's profile, and what a save does to the account summary that
 * the repository holds. An accepted save reads the summary again, answers it and holds it, so a
 * later account call needs no request. A refused save throws a MessageError with the text to show
 * and keeps the held summary, while a reply that is an array throws JsonTypeError. The request
 * log, which clearScripts leaves in place, tells held answers from fetched ones.
 */
#include "unit/repositories/repository_fixture.h"

#include "core/api/message_error.h"

#include "unit/utils/test_text.h"

#include <vector>

namespace tessaro::testing {
namespace {

const char kProfile[] = "/lumora/v1/account/profile";
const char kAccount[] = "/lumora/v1/account";

class ProfileTest : public RepositoryServiceTest {
protected:
    void SetUp() override
    {
        RepositoryServiceTest::SetUp();
        storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    }

    // The save's message error; fails the test when it answered or raised anything else.
    QString saveRefusal(ProfileUpdate changes)
    {
        try {
            await(m_repository->updateProfile(std::move(changes)));
        } catch (const MessageError &error) {
            return error.message();
        }
        ADD_FAILURE() << "the save raised no message";
        return {};
    }

    static ProfileUpdate names()
    {
        ProfileUpdate changes;
        changes.displayName = QStringLiteral("Ali");
        return changes;
    }
};

TEST_F(ProfileTest, ReadWithoutSessionIsEmptyAndUnasked)
{
    m_store.entries.clear();
    // A reply without data gives the same empty profile, so the log has to show that no read was
    // sent.
    EXPECT_EQ(await(m_repository->userProfile()), UserProfile());
    EXPECT_TRUE(requests("GET", kProfile).empty());
}

TEST_F(ProfileTest, ReadMapsDataAndTakesNoDataAsEmpty)
{
    respond("GET", kProfile, 200, R"({"data": {"display_name": "علی", "email": "a@x.test", "mobile": "0912"}})");
    EXPECT_EQ(await(m_repository->userProfile()),
              UserProfile(QStringLiteral("علی"), QStringLiteral("a@x.test"), QStringLiteral("0912")));
    EXPECT_EQ(requests("GET", kProfile)[0]["headers"]["Authorization"], "Basic YWxpOmFw");

    clearScripts();
    respond("GET", kProfile, 200, R"({"success": true})");
    EXPECT_EQ(await(m_repository->userProfile()), UserProfile());
}

TEST_F(ProfileTest, ReadFailuresReachTheCaller)
{
    // The hedged read: a server error is tried once more at once, and then raised.
    respond("GET", kProfile, 503, "{}");
    EXPECT_THROW(await(m_repository->userProfile()), HttpFailure);
    EXPECT_EQ(requests("GET", kProfile).size(), 2u);

    for (const char *body : {"[]", R"({"data": []})", R"({"data": {"email": 5}})"}) {
        clearScripts();
        respond("GET", kProfile, 200, body);
        EXPECT_THROW(await(m_repository->userProfile()), json::JsonTypeError) << body;
    }
}

TEST_F(ProfileTest, SaveSendsOnlyTheGivenValuesInOrder)
{
    // The refusal ends each save after the PUT, so no summary has to be scripted for a reread;
    // saveRefusal absorbs the error.
    respond("PUT", kProfile, 200, R"({"success": false})");
    // Fields are set out of order here and below, because the body must keep its own order
    // whatever order they were set in.
    ProfileUpdate password;
    password.passwordConfirm = QStringLiteral("p2");
    password.password = QStringLiteral("p1");
    ProfileUpdate all;
    all.mobile = QStringLiteral("0912");
    // Set but null still counts as given and is sent as "". A value never set is left out.
    all.displayName = QString();
    all.email = QStringLiteral("e");
    all.password = QStringLiteral("p");
    all.passwordConfirm = QStringLiteral("p");
    saveRefusal(password);
    saveRefusal(all);
    saveRefusal(ProfileUpdate());

    const std::vector<Json> saves = requests("PUT", kProfile);
    ASSERT_EQ(saves.size(), 3u);
    EXPECT_EQ(saves[0]["body"], R"({"password":"p1","password_confirm":"p2"})");
    EXPECT_EQ(saves[1]["body"], R"({"display_name":"","email":"e","mobile":"0912","password":"p","password_confirm":"p"})");
    EXPECT_EQ(saves[2]["body"], "{}");
    EXPECT_EQ(saves[0]["headers"]["Authorization"], "Basic YWxpOmFw");
}

struct RefusalCase {
    int status;
    const char *body;
    QString message;
};

TEST_F(ProfileTest, RefusalsAndFailuresRaiseTheTextToShow)
{
    // At status 200 a missing success refuses just as false does, and the message is passed on
    // untouched: blanks stay, "" stays empty, 42 becomes "42", and null gives the default text. At
    // 422 the message is trimmed instead. Without a message, 401 has its own text and 404 gives a
    // default for the save.
    const std::vector<RefusalCase> cases = {
        {200, R"({"success": false})", QStringLiteral("خطا در ذخیره")},
        {200, R"({"success": "true", "message": null})", QStringLiteral("خطا در ذخیره")},
        {200, R"({"success": 1, "message": " ایمیل تکراری است "})", QStringLiteral(" ایمیل تکراری است ")},
        {200, R"({"message": ""})", QString()},
        {200, R"({"message": 42})", QStringLiteral("42")},
        {401, R"({"code": "expired"})", QStringLiteral("نشست شما منقضی شده است؛ دوباره وارد شوید.")},
        {422, R"({"message": " ایمیل نامعتبر "})", QStringLiteral("ایمیل نامعتبر")},
        {404, R"({})", QStringLiteral("ذخیرهٔ اطلاعات ناموفق بود")},
    };
    for (const RefusalCase &c : cases) {
        SCOPED_TRACE(c.body);
        clearScripts();
        respond("PUT", kProfile, c.status, c.body);
        EXPECT_EQ(saveRefusal(names()), c.message);
    }
    EXPECT_TRUE(requests("GET", kAccount).empty());

    // The fixture's repository talks to the scripted server, so a second one is pointed at an
    // address that refuses connections. saveRefusal uses m_repository, hence the catch written out
    // here.
    const auto unreachable = otherRepository(refusingBaseUrl(), shortTiming());
    try {
        await(unreachable->updateProfile(names()));
        ADD_FAILURE() << "no error";
    } catch (const MessageError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("ارتباط با سرور برقرار نشد. اینترنت یا VPN را بررسی کنید."));
    }
}

TEST_F(ProfileTest, ReplyThatIsNoObjectIsATypeErrorNotAMessage)
{
    respond("PUT", kProfile, 200, "[]");
    EXPECT_THROW(await(m_repository->updateProfile(names())), json::JsonTypeError);
}

TEST_F(ProfileTest, AcceptedSaveAnswersTheSummaryReadAfreshAndHoldsIt)
{
    respond("GET", kAccount, 200, R"({"data": {"display_name": "old"}})");
    EXPECT_EQ(await(m_repository->account()).displayName(), QStringLiteral("old"));
    respond("PUT", kProfile, 200, R"({"success": false})");
    saveRefusal(names());
    EXPECT_EQ(await(m_repository->account()).displayName(), QStringLiteral("old")) << "a refusal keeps the summary";
    EXPECT_EQ(requests("GET", kAccount).size(), 1u);

    clearScripts();
    respond("GET", kAccount, 200, R"({"data": {"display_name": "Ali"}})");
    respond("PUT", kProfile, 200, R"({"success": true})");
    EXPECT_EQ(await(m_repository->updateProfile(names())).displayName(), QStringLiteral("Ali"));
    EXPECT_EQ(await(m_repository->account()).displayName(), QStringLiteral("Ali"));
    // One read at the start of the test plus the save's reread makes 2; the account call just
    // above was answered from the held summary.
    EXPECT_EQ(requests("GET", kAccount).size(), 2u);
}

TEST_F(ProfileTest, AcceptedSaveWhoseRereadFailsStillCountsAndHoldsNothing)
{
    respond("GET", kAccount, 200, R"({"data": {"display_name": "old"}})");
    await(m_repository->account());

    clearScripts();
    respond("PUT", kProfile, 200, R"({"success": true})");
    respond("GET", kAccount, 503, "{}");
    // The service has accepted the save, so a failed reread must not look like a failed save. The
    // answer is the offline summary under the session's user name.
    EXPECT_EQ(await(m_repository->updateProfile(names())), AccountInfo::offline(QStringLiteral("ali")));

    clearScripts();
    // Unlike the 503 above, a reread of the wrong kind does throw, even though the save was
    // accepted.
    respond("GET", kAccount, 200, R"({"data": []})");
    respond("PUT", kProfile, 200, R"({"success": true})");
    EXPECT_THROW(await(m_repository->updateProfile(names())), json::JsonTypeError) << "the reread's errors pass";

    clearScripts();
    respond("GET", kAccount, 200, R"({"data": {"display_name": "new"}})");
    EXPECT_EQ(await(m_repository->account()).displayName(), QStringLiteral("new")) << "nothing was held";
}

TEST_F(ProfileTest, SummaryReadBegunBeforeTheSaveIsNotHeld)
{
    // This script serves one read, 800 ms late, and the next read of the path gets the reply
    // scripted after it. Swapping the two would give the early read the fresh summary.
    script(Json{{"method", "GET"},
                {"path", std::string("/wp-json") + kAccount},
                {"action", "respond"},
                {"delay_ms", 800},
                {"times", 1},
                {"status", 200},
                {"body", {{"data", {{"display_name", "stale"}}}}}});
    respond("GET", kAccount, 200, R"({"data": {"display_name": "fresh"}})");
    respond("PUT", kProfile, 200, R"({"success": true})");

    // A QCoro task starts running when called, so this read is under way before the save although
    // it is awaited later.
    QCoro::Task<AccountInfo> stale = m_repository->account();
    // The save and its reread have to finish within the 800 ms, so that the older reply arrives
    // after the fresh summary is held.
    EXPECT_EQ(await(m_repository->updateProfile(names())).displayName(), QStringLiteral("fresh"));
    // The early caller still gets its own outdated answer. Holding it would overwrite the save's
    // summary, which the last line checks.
    EXPECT_EQ(await(std::move(stale)).displayName(), QStringLiteral("stale"));
    EXPECT_EQ(await(m_repository->account()).displayName(), QStringLiteral("fresh"));
}

} // namespace
} // namespace tessaro::testing
