/*
 * Drives login, registration, QR login, logout and the password reset steps of the repository
 * through the real client, and checks the result the caller gets, the content of the secure store
 * and the requests sent. A test scripts replies with respond(), awaits the call, then reads
 * m_store and the fake's request log. Tables that change the reply clear the rules before each
 * case, so a case meets only its own answer. The request log survives that clearing, which is why
 * tests count from a known start or look at the last entry.
 */
#include "unit/repositories/repository_fixture.h"

#include "core/repositories/failure_texts.h"
#include "core/repositories/session_texts.h"

#include "unit/utils/test_text.h"

#include <vector>

namespace tessaro::testing {
namespace {

namespace texts = tessaro::texts;

// Paths are relative to the API root, the form respond() and requests() take. A raw script() rule
// needs the /wp-json prefix in front.
const char kLogin[] = "/lumora/v1/auth/login";
const char kRegister[] = "/lumora/v1/auth/register";
const char kQr[] = "/lumora/v1/auth/qr";
const char kQrCheck[] = "/lumora/v1/auth/qr/check";

// Lists the keys of a sent body in the order they were written. The expected lists start with
// username, then email, which is not alphabetical, so a comparison also fixes the sending order.
std::vector<std::string> keysOf(const Json &request)
{
    // The log holds the body as text, so it has to be parsed a second time before its keys can be
    // read.
    const Json body = Json::parse(request["body"].get<std::string>());
    std::vector<std::string> keys;
    for (const auto &[key, value] : body.items())
        keys.push_back(key);
    return keys;
}

using SessionTest = RepositoryServiceTest;

// Follows a login to its end: the POST yields the application password, the session is stored, and
// the account is then read with that session. The result carries the account from this second
// reply, not from the login reply.
TEST_F(SessionTest, LoginStoresTheSessionAndAnswersTheFreshAccount)
{
    // The reply has no username and no rest_nonce. The name is therefore taken from the typed
    // "ali", and the nonce is stored as an empty text.
    respond("POST", kLogin, 200, R"({"success": true, "data": {"app_password": "ap1", "user_id": 7}})");
    respond("GET", kAccount, 200, R"({"data": {"username": "ali", "display_name": "Ali"}})");

    const AuthResult result = await(m_repository->login(QStringLiteral("ali"), QStringLiteral("p w")));

    EXPECT_TRUE(result.success());
    EXPECT_EQ(result.message(), std::nullopt);
    ASSERT_TRUE(result.account());
    EXPECT_TRUE(result.account()->loggedIn());
    EXPECT_EQ(result.account()->displayName(), QStringLiteral("Ali"));
    EXPECT_EQ(stored(AuthStorage::kUsernameKey), QStringLiteral("ali"));
    EXPECT_EQ(stored(AuthStorage::kAppPasswordKey), QStringLiteral("ap1"));
    // stored() gives an optional, so this passes only when the key exists with an empty value; a
    // key that was never written would fail.
    EXPECT_EQ(stored(AuthStorage::kRestNonceKey), QString());
    EXPECT_EQ(stored(AuthStorage::kUserIdKey), QStringLiteral("7"));

    const std::vector<Json> logins = requests("POST", kLogin);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0]["body"], R"({"username":"ali","password":"p w"})");
    const std::vector<Json> reads = requests("GET", kAccount);
    ASSERT_EQ(reads.size(), 1u);
    // The header can only be right if the session was stored before the account was read.
    EXPECT_EQ(reads[0]["headers"]["Authorization"], "Basic YWxpOmFwMQ==");
}

// A user name in the reply wins over the typed one: "server-name" is stored although "typed" was
// sent. The reply also lacks user_id, which is stored as the text 0 and does not fail the login.
TEST_F(SessionTest, LoginWithoutUsernameInDataFallsBackToTheTypedOne)
{
    respond("POST", kLogin, 200, R"({"success": true, "data": {"username": "server-name", "app_password": "ap"}})");
    respond("GET", kAccount, 200, R"({"data": {}})");
    await(m_repository->login(QStringLiteral("typed"), QStringLiteral("pw")));
    EXPECT_EQ(stored(AuthStorage::kUsernameKey), QStringLiteral("server-name"));
    EXPECT_EQ(stored(AuthStorage::kUserIdKey), QStringLiteral("0"));
}

// One refused login: the scripted reply and the message the caller must get. An empty expected
// text still means that a message is present.
struct LoginFailureCase {
    const char *name;
    int status;
    const char *body;
    QString expected;
};

// The service's own message is passed on as it came, spaces included, and even when it is empty.
// Only a missing message brings in the fallback text, whatever the status. A message that is a
// number is turned into text, so 5 becomes "5".
TEST_F(SessionTest, LoginFailureTexts)
{
    const std::vector<LoginFailureCase> cases = {
        {"refused without a message", 401, "{}", texts::kWrongCredentials.toString()},
        {"refused with a message, untrimmed", 401, R"({"message": " رمز غلط "})", QStringLiteral(" رمز غلط ")},
        {"an empty message is still the service's", 403, R"({"message": ""})", QString()},
        {"any status without a message", 503, R"({"code": "busy"})", texts::kWrongCredentials.toString()},
        {"answered but not exactly true", 200, R"({"success": "true"})", texts::kWrongCredentials.toString()},
        {"answered with the service's refusal", 200, R"({"success": false, "message": 5})", QStringLiteral("5")},
    };
    for (const LoginFailureCase &c : cases) {
        SCOPED_TRACE(c.name);
        clearScripts();
        // Earlier cases have left their requests in the log, so each case counts from here. One
        // more afterwards shows that the login was sent once, also for the 503.
        const std::size_t before = requests("POST", kLogin).size();
        respond("POST", kLogin, c.status, c.body);
        const AuthResult result = await(m_repository->login(QStringLiteral("ali"), QStringLiteral("pw")));
        EXPECT_FALSE(result.success());
        EXPECT_EQ(result.message(), c.expected);
        EXPECT_EQ(result.account(), std::nullopt);
        EXPECT_EQ(requests("POST", kLogin).size(), before + 1);
    }
    // Checked after the whole table: had a single refused login written a key, it would still be
    // here.
    EXPECT_TRUE(m_store.entries.isEmpty());
}

// With no reply there is no message of the service to show, so the text tells a time-out and a
// refused connection apart. Both come back as results, not as exceptions.
TEST_F(SessionTest, LoginWithoutAnyReply)
{
    ApiClientTiming quick = shortTiming();
    // The stalled answer never arrives, so the test lasts as long as this limit; the fixture's
    // usual 2000 ms would only slow it down.
    quick.receiveTimeoutMs = 200;
    script(Json{{"method", "POST"}, {"path", std::string("/wp-json") + kLogin}, {"action", "stall"}});
    const auto stalled = otherRepository(baseUrl(), quick);
    EXPECT_EQ(await(stalled->login(QStringLiteral("ali"), QStringLiteral("pw"))).message(),
              texts::kTimedOut.toString());
    EXPECT_EQ(requests("POST", kLogin).size(), 1u); // a POST is never sent again

    const auto refused = otherRepository(refusingBaseUrl(), shortTiming());
    EXPECT_EQ(await(refused->login(QStringLiteral("ali"), QStringLiteral("pw"))).message(),
              texts::kNoConnection.toString());
}

// Session values are read strictly, unlike the failure message, which may be a number. All of them
// have to be checked before the first write; otherwise a reply with a good app_password and a bad
// rest_nonce would leave a mix of the old and new sessions in the store.
TEST_F(SessionTest, SessionValuesOfAnotherKindStoreNothing)
{
    storeSession(QStringLiteral("before"), QStringLiteral("kept"));
    // A copy of the earlier session, since an empty store could not show that a failed login
    // leaves existing values alone.
    const auto storedBefore = m_store.entries;
    respond("GET", kAccount, 200, R"({"data": {}})");
    // The user id must be a JSON integer: the text "7" is refused, and so is 7.0, although its
    // value is whole. The other rows give a name, password or nonce that is not text.
    for (const char *data : {
             R"({"app_password": "ap", "user_id": "7"})",
             R"({"app_password": "ap", "user_id": 7.0})",
             R"({"app_password": "ap", "user_id": 7.5})",
             R"({"app_password": "ap", "user_id": 7, "username": 5})",
             R"({"app_password": true, "user_id": 7})",
             R"({"app_password": "ap", "user_id": 7, "rest_nonce": ["n"]})",
         }) {
        SCOPED_TRACE(data);
        clearScripts();
        respond("POST", kLogin, 200, (std::string(R"({"success": true, "data": )") + data + "}").c_str());
        EXPECT_THROW(await(m_repository->login(QStringLiteral("ali"), QStringLiteral("pw"))), json::JsonTypeError);
        EXPECT_EQ(m_store.entries, storedBefore);
    }
    clearScripts();
    // A login reported as successful must bring data. Without it there is no session to store, and
    // the caller gets the same type error as for a bad value.
    respond("POST", kLogin, 200, R"({"success": true})");
    EXPECT_THROW(await(m_repository->login(QStringLiteral("ali"), QStringLiteral("pw"))), json::JsonTypeError);
    EXPECT_EQ(m_store.entries, storedBefore);
    // The error comes before the account read, so no request is made with a session that was not
    // accepted.
    EXPECT_TRUE(requests("GET", kAccount).empty());
}

// The mobile number as the caller gives it, and the body keys expected for it, in sending order.
struct MobileCase {
    std::optional<QString> mobile;
    std::vector<std::string> keys;
};

// No value and an empty text both leave the key out. A single space counts as given, since the
// value is not trimmed before the check.
TEST_F(SessionTest, RegistrationSendsMobileOnlyWhenGiven)
{
    respond("POST", kRegister, 200, R"({"success": true})");
    const std::vector<MobileCase> cases = {
        {std::nullopt, {"username", "email", "password"}},
        {QString(), {"username", "email", "password"}},
        {QStringLiteral(" "), {"username", "email", "password", "mobile"}},
        {QStringLiteral("09120000000"), {"username", "email", "password", "mobile"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        await(m_repository->registerAccount(QStringLiteral("u"), QStringLiteral("e@x.test"), QStringLiteral("pw"),
                                            cases[i].mobile));
        const std::vector<Json> sent = requests("POST", kRegister);
        // The log is never emptied here, so case i must have brought it to i + 1 entries. This has
        // to stop the test, because sent[i] is read next.
        ASSERT_EQ(sent.size(), i + 1);
        EXPECT_EQ(keysOf(sent[i]), cases[i].keys) << "case " << i;
    }
}

// One registration reply that leaves no session behind, with the complete result expected for it.
struct RegistrationCase {
    const char *name;
    int status;
    const char *body;
    AuthResult expected;
};

// Registration succeeds without a session when the reply has no application password or an empty
// one; the user is then told to log in. Success must be the JSON value true, so 1 counts as a
// refusal. A reply that is not an object becomes a failure result naming the error type, where
// other calls let that error through.
TEST_F(SessionTest, RegistrationOutcomesWithoutSession)
{
    const std::vector<RegistrationCase> cases = {
        {"registered, log in now", 200, R"({"success": true, "data": {"username": "u"}})",
         AuthResult(true, texts::kRegisteredLogInNow.toString())},
        {"empty application password", 200, R"({"success": true, "data": {"app_password": ""}})",
         AuthResult(true, texts::kRegisteredLogInNow.toString())},
        {"refused without a message", 200, R"({"success": false})",
         AuthResult::failure(texts::kRegistrationFailed.toString())},
        {"refused with a message", 200, R"({"success": 1, "message": "تکراری"})",
         AuthResult::failure(QStringLiteral("تکراری"))},
        {"HTTP failure with a message", 400, R"({"message": "taken"})", AuthResult::failure(QStringLiteral("taken"))},
        {"HTTP failure without one", 500, R"({})", AuthResult::failure(texts::kRegistrationFailed.toString())},
        {"a reply that is not an object", 200, R"([true])",
         AuthResult::failure(texts::kRegistrationErrorPrefix.toString() + QStringLiteral("JsonTypeError"))},
    };
    for (const RegistrationCase &c : cases) {
        SCOPED_TRACE(c.name);
        clearScripts();
        respond("POST", kRegister, c.status, c.body);
        EXPECT_EQ(await(m_repository->registerAccount(QStringLiteral("u"), QStringLiteral("e"), QStringLiteral("p"))),
                  c.expected);
    }
    EXPECT_TRUE(m_store.entries.isEmpty());
}

// A non-empty application password in the registration reply takes the same way as a login: store
// the session, then read the account.
TEST_F(SessionTest, RegistrationWithApplicationPasswordLogsIn)
{
    respond("POST", kRegister, 200, R"({"success": true, "data": {"app_password": 123456, "user_id": 4}})");
    respond("GET", kAccount, 200, R"({"data": {"username": "u"}})");
    // The number is a non-empty application password, but not a text to store: the caller hears of it.
    EXPECT_THROW(await(m_repository->registerAccount(QStringLiteral("u"), QStringLiteral("e"), QStringLiteral("p"))),
                 json::JsonTypeError);
    EXPECT_TRUE(m_store.entries.isEmpty());

    // The second round differs only in a password that is text, so the error above is down to its
    // kind and not to the rest of the reply.
    clearScripts();
    respond("POST", kRegister, 200, R"({"success": true, "data": {"app_password": "ap", "user_id": 4}})");
    respond("GET", kAccount, 200, R"({"data": {"username": "u"}})");
    const AuthResult result =
        await(m_repository->registerAccount(QStringLiteral("typed"), QStringLiteral("e"), QStringLiteral("p")));
    EXPECT_TRUE(result.success());
    ASSERT_TRUE(result.account());
    // Two sources of the name meet here. The account shows "u" from the account reply, while the
    // store keeps "typed", because the registration reply gave no name.
    EXPECT_EQ(result.account()->username(), QStringLiteral("u"));
    EXPECT_EQ(stored(AuthStorage::kUsernameKey), QStringLiteral("typed"));
    EXPECT_EQ(stored(AuthStorage::kUserIdKey), QStringLiteral("4"));
}

// One reply to the QR request. An expected nullopt means that no QR login could be started. The
// text pointers are not owned, so the strings behind them must outlive the case.
struct QrCreateCase {
    const char *name;
    int status;
    const char *body;
    std::optional<QrLoginSession> expected;
};

// Checks how the lifetime is read and which replies give no QR session at all.
TEST_F(SessionTest, CreateQrLogin)
{
    // Token, code and address stay the same across the lifetime rows, so a mismatch there points
    // to expires_in.
    const auto session = [](qint64 expires) {
        return QrLoginSession(QStringLiteral("tk"), QStringLiteral("AB12"), QStringLiteral("https://x.test/ok"), expires);
    };
    const char *data = R"("token": "tk", "code": "AB12", "approve_url": "https://x.test/ok")";
    // The argument is spliced in after the fixed fields and must bring its own leading comma. An
    // empty argument leaves expires_in out and still gives valid JSON.
    const auto reply = [data](const char *expires) {
        return std::string(R"({"success": true, "data": {)") + data + expires + "}}";
    };
    // The lifetime is taken from an integer or from a text holding one, with spaces around it
    // allowed: " 90 " gives 90. Anything else falls back to 300, including 120.0, which is a
    // floating-point value in JSON.
    const std::vector<std::pair<std::string, std::optional<QrLoginSession>>> lifetimes = {
        {reply(R"(, "expires_in": 120)"), session(120)},
        {reply(R"(, "expires_in": " 90 ")"), session(90)},
        {reply(R"(, "expires_in": 12.5)"), session(300)},
        {reply(R"(, "expires_in": 120.0)"), session(300)},
        {reply(R"(, "expires_in": "soon")"), session(300)},
        {reply(R"(, "expires_in": null)"), session(300)},
        {reply(""), session(300)},
    };
    // Token and code may be numbers and become text, and a missing address becomes an empty one.
    // An empty token, absent data or an error status gives no session, the last even when the body
    // claims success.
    const std::vector<QrCreateCase> others = {
        {"token and code as numbers", 200, R"({"success": true, "data": {"token": 55, "code": 7}})",
         QrLoginSession(QStringLiteral("55"), QStringLiteral("7"), {}, 300)},
        {"empty token", 200, R"({"success": true, "data": {"token": "", "code": "c"}})", std::nullopt},
        {"no data", 200, R"({"success": true})", std::nullopt},
        {"not exactly true", 200, R"({"success": "true", "data": {"token": "tk"}})", std::nullopt},
        {"HTTP failure", 404, R"({"success": true, "data": {"token": "tk"}})", std::nullopt},
    };
    std::vector<QrCreateCase> cases;
    // The binding must stay a reference: the case keeps c_str() pointers into the strings of
    // lifetimes, which would dangle if the loop worked on copies. The body also serves as the case
    // name.
    for (const auto &[body, expected] : lifetimes)
        cases.push_back({body.c_str(), 200, body.c_str(), expected});
    cases.insert(cases.end(), others.begin(), others.end());
    for (const QrCreateCase &c : cases) {
        SCOPED_TRACE(c.name);
        clearScripts();
        respond("GET", kQr, c.status, c.body);
        EXPECT_EQ(await(m_repository->createQrLogin()), c.expected);
    }
}

// Absent data is an ordinary "no session", but data of another kind, or a reply that is no object,
// raises a type error.
TEST_F(SessionTest, QrRepliesOfAnotherShapeReachTheCaller)
{
    respond("GET", kQr, 200, R"(["token"])");
    EXPECT_THROW(await(m_repository->createQrLogin()), json::JsonTypeError);
    clearScripts();
    respond("GET", kQr, 200, R"({"success": true, "data": "tk"})");
    EXPECT_THROW(await(m_repository->createQrLogin()), json::JsonTypeError);
    // No clearing is needed before this rule, as it matches another method and path than the one
    // still set.
    respond("POST", kQrCheck, 200, R"("approved")");
    EXPECT_THROW(await(m_repository->pollQrLogin(QStringLiteral("tk"))), json::JsonTypeError);
}

// One poll reply. An expected nullopt means there is no outcome yet; a value ends the login
// attempt.
struct QrPollCase {
    const char *name;
    int status;
    const char *body;
    std::optional<AuthResult> expected;
};

// Only expiry and HTTP failures give a result here. A pending reply is "no outcome" and its
// message is dropped, and so is an approval whose data is not an object. The body of an error
// reply is read too: a 410 saying expired gets the expiry text, not the general one.
TEST_F(SessionTest, PollQrLoginWithoutApproval)
{
    const std::vector<QrPollCase> cases = {
        {"pending", 200, R"({"status": "pending", "message": "wait"})", std::nullopt},
        {"no status", 200, R"({})", std::nullopt},
        {"approved without data", 200, R"({"status": "approved", "data": "x"})", std::nullopt},
        {"expired", 200, R"({"status": "expired"})", AuthResult::failure(texts::kQrLoginExpired.toString())},
        {"expired with a message", 200, R"({"status": "expired", "message": "دیر شد"})",
         AuthResult::failure(QStringLiteral("دیر شد"))},
        {"HTTP failure saying expired", 410, R"({"status": "expired"})",
         AuthResult::failure(texts::kQrLoginExpired.toString())},
        {"HTTP failure with a message", 400, R"({"status": "invalid", "message": "bad token"})",
         AuthResult::failure(QStringLiteral("bad token"))},
        {"HTTP failure without one", 500, R"({})", AuthResult::failure(texts::kQrCheckFailed.toString())},
    };
    for (const QrPollCase &c : cases) {
        SCOPED_TRACE(c.name);
        clearScripts();
        respond("POST", kQrCheck, c.status, c.body);
        EXPECT_EQ(await(m_repository->pollQrLogin(QStringLiteral("tk"))), c.expected);
    }
    const std::vector<Json> polls = requests("POST", kQrCheck);
    ASSERT_FALSE(polls.empty());
    // The token is the same in each poll, so looking at the last body is enough.
    EXPECT_EQ(polls.back()["body"], R"({"token":"tk"})");
    EXPECT_TRUE(m_store.entries.isEmpty());
}

// A poll knows just the token, so there is no typed name to fall back on as in a password login.
TEST_F(SessionTest, ApprovedQrLoginStoresTheSessionWithoutFallbackName)
{
    respond("POST", kQrCheck, 200, R"({"status": "approved", "data": {"app_password": "ap", "user_id": 9}})");
    // This answer would put "remote" into the result if the account were read after all, and the
    // comparison with the guest account would then fail.
    respond("GET", kAccount, 200, R"({"data": {"username": "remote"}})");
    const std::optional<AuthResult> result = await(m_repository->pollQrLogin(QStringLiteral("tk")));
    ASSERT_TRUE(result);
    // Without a user name the stored session is incomplete: still a success, with the guest account.
    EXPECT_TRUE(result->success());
    ASSERT_TRUE(result->account());
    EXPECT_EQ(*result->account(), AccountInfo::guest());
    // The name is stored as an empty text rather than left out, so the key exists while the
    // session stays incomplete.
    EXPECT_EQ(stored(AuthStorage::kUsernameKey), QString());
    EXPECT_EQ(stored(AuthStorage::kAppPasswordKey), QStringLiteral("ap"));
    EXPECT_TRUE(requests("GET", kAccount).empty());
}

// The local session must go even if the service answers with an error or cannot be reached;
// otherwise a user without a connection could not log out.
TEST_F(SessionTest, LogoutClearsTheSessionWhateverTheServiceSays)
{
    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    respond("GET", kAccount, 200, R"({"data": {"username": "ali"}})");
    // This read fills the held account summary. Without it, the guest check after the logout would
    // show nothing about that summary being dropped.
    EXPECT_TRUE(await(m_repository->account()).loggedIn());
    respond("POST", kLogout, 503, R"({"message": "down"})");

    await(m_repository->logout());

    EXPECT_TRUE(m_store.entries.isEmpty());
    const std::vector<Json> logouts = requests("POST", kLogout);
    ASSERT_EQ(logouts.size(), 1u);
    EXPECT_EQ(logouts[0]["headers"]["Authorization"], "Basic YWxpOmFw"); // sent before the session went
    EXPECT_EQ(await(m_repository->account()), AccountInfo::guest()); // the held summary went too

    // The second round uses an address that refuses connections. Both repositories share m_store,
    // so the session written here is the one the other repository has to clear.
    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    const auto unreachable = otherRepository(refusingBaseUrl(), shortTiming());
    await(unreachable->logout());
    EXPECT_TRUE(m_store.entries.isEmpty());
}

// Errors of the service are swallowed by logout, but a store that cannot be cleared is reported,
// since the session may then still be there.
TEST_F(SessionTest, LogoutFailsOnlyWhenTheStoreDoes)
{
    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    m_store.failure = QStringLiteral("locked");
    EXPECT_THROW(await(m_repository->logout()), platform::SecureStoreError);
}

// One reply to a password step, with the complete result expected for it.
struct PasswordStepCase {
    const char *name;
    int status;
    const char *body;
    AuthResult expected;
};

// A 2xx reply is passed on with its message or with none, even when it refuses. Only an HTTP
// failure without a message brings in a fallback text, and the two steps have different ones.
TEST_F(SessionTest, PasswordCodeRequestAndReset)
{
    const std::vector<PasswordStepCase> cases = {
        {"accepted", 200, R"({"success": true, "message": "sent"})", AuthResult(true, QStringLiteral("sent"))},
        {"accepted without message", 200, R"({"success": true, "message": null})", AuthResult(true, std::nullopt)},
        {"refused with 2xx", 200, R"({"success": false})", AuthResult(false, std::nullopt)},
        {"HTTP failure with message", 422, R"({"message": "no such e-mail"})",
         AuthResult::failure(QStringLiteral("no such e-mail"))},
    };
    for (const PasswordStepCase &c : cases) {
        SCOPED_TRACE(c.name);
        clearScripts();
        respond("POST", "/lumora/v1/auth/password/request", c.status, c.body);
        EXPECT_EQ(await(m_repository->requestPasswordCode(QStringLiteral("e@x.test"))), c.expected);
    }
    clearScripts();
    respond("POST", "/lumora/v1/auth/password/request", 500, "{}");
    respond("POST", "/lumora/v1/auth/password/reset", 500, "{}");
    EXPECT_EQ(await(m_repository->requestPasswordCode(QStringLiteral("e"))),
              AuthResult::failure(texts::kResetCodeRequestFailed.toString()));
    // The two new passwords differ on purpose: the body below shows that each lands under its own
    // key, and that the request is sent although they do not match.
    EXPECT_EQ(await(m_repository->resetPasswordWithCode(QStringLiteral("e"), QStringLiteral("n1"),
                                                        QStringLiteral("n2"), QStringLiteral("rt"))),
              AuthResult::failure(texts::kPasswordChangeFailed.toString()));
    const std::vector<Json> resets = requests("POST", "/lumora/v1/auth/password/reset");
    ASSERT_EQ(resets.size(), 1u);
    EXPECT_EQ(resets[0]["body"], R"({"email":"e","reset_token":"rt","password":"n1","password_confirm":"n2"})");
}

// One reply to the code check, with the reset token and message expected from it.
struct VerifyCase {
    const char *name;
    int status;
    const char *body;
    PasswordCodeVerification expected;
};

// The reset token is handed out only on success: a refusal that carries a token still gives none.
// A token sent as the number 77 becomes the text "77". A refusal and an HTTP failure without a
// message have different fallback texts.
TEST_F(SessionTest, VerifyPasswordCode)
{
    const std::vector<VerifyCase> cases = {
        {"accepted", 200, R"({"success": true, "data": {"reset_token": 77}, "message": "ok"})",
         PasswordCodeVerification(QStringLiteral("77"), QStringLiteral("ok"))},
        {"accepted without data", 200, R"({"success": true, "message": "ok"})",
         PasswordCodeVerification({}, QStringLiteral("ok"))},
        {"refused", 200, R"({"success": false})", PasswordCodeVerification({}, texts::kCodeNotAccepted.toString())},
        {"refused with token", 200, R"({"success": false, "data": {"reset_token": "t"}, "message": "old"})",
         PasswordCodeVerification({}, QStringLiteral("old"))},
        {"HTTP failure", 500, R"({})", PasswordCodeVerification({}, texts::kCodeCheckFailed.toString())},
    };
    for (const VerifyCase &c : cases) {
        SCOPED_TRACE(c.name);
        clearScripts();
        respond("POST", "/lumora/v1/auth/password/verify", c.status, c.body);
        EXPECT_EQ(await(m_repository->verifyPasswordCode(QStringLiteral("1234"), QStringLiteral("e@x.test"))),
                  c.expected);
    }
    // The method takes the code first and the address second, while the body has them the other
    // way round, so swapped arguments would show here.
    EXPECT_EQ(requests("POST", "/lumora/v1/auth/password/verify").back()["body"],
              R"({"email":"e@x.test","code":"1234"})");
}

} // namespace
} // namespace tessaro::testing
