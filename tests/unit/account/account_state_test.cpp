/*
 * Drives the account tab through its setters, tasks and getters against a scripted service, and
 * checks which view it shows, what it sends and what it tells the shell. Replies are scripted
 * before the action that asks for them, and the session is stored before the read that needs it. A
 * task the test holds is awaited, while work the tab starts by itself is waited for with qWaitFor,
 * which keeps the event loop running. Where one request too many is the danger, settleRequests()
 * comes before the final count. Tables cover the views, the login and the registration; single
 * tests cover orders of events.
 */
#include "unit/account/account_fixture.h"

#include "account_texts.h"

namespace tessaro::testing {
namespace {

// --- which view shows, and how the tab answers the shell's flags ---

struct StartCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits.
    const char *name;
    bool checkingSession;
    bool loggedIn;
    bool startInQr;
    // Whether the secure store holds a session. It is separate from loggedIn so that a row can
    // make the shell and the store disagree.
    bool sessionStored;
    const char *view;
    // Exact number of requests, not a minimum: 0 means that none may go out.
    size_t accountReads;
    size_t qrRequests;
};

class AccountViewChoice : public AccountStateTest, public ::testing::WithParamInterface<StartCase> {};

// Sets all the flags before start(), so each row checks one combination as the tab first sees it,
// without the changes in between.
TEST_P(AccountViewChoice, FirstMatchWins)
{
    const StartCase &c = GetParam();
    if (c.sessionStored)
        storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    // Both replies are served in every row, even where no request is expected, so an unwanted
    // request is answered normally and shows up in the counts.
    serveAccount();
    respond("GET", kQrPath, 200, R"({"success": true, "data": {"token": "t", "code": "C1", "approve_url": "https://x/a"}})");
    tab->setCheckingSession(c.checkingSession);
    tab->setLoggedIn(c.loggedIn);
    tab->setStartInQr(c.startInQr);
    tab->start();
    // The view alone can be right before the requests have gone out, so the counts and the busy
    // flag are part of the condition. Tickets are waited for only in rows that read the account.
    const auto settled = [&] {
        return tab->shownView() == QLatin1String(c.view) && !tab->busy()
               && requests("GET", kAccountPath).size() == c.accountReads && requests("GET", kQrPath).size() == c.qrRequests
               && (c.accountReads == 0 || !tab->loadingTickets());
    };
    ASSERT_TRUE(QTest::qWaitFor(settled, 5000)) << tab->shownView().toStdString();
    // In a row that expects no requests the condition can hold at once. Settling gives a late
    // request time to arrive before the same values are checked again.
    settleRequests();
    EXPECT_EQ(tab->shownView(), QLatin1String(c.view));
    EXPECT_EQ(requests("GET", kAccountPath).size(), c.accountReads);
    EXPECT_EQ(requests("GET", kQrPath).size(), c.qrRequests);
}

// The rows give the order of precedence: a running restore beats everything, a logged-in flag
// beats QR mode, and QR mode beats the form. The first row has every flag set and shows the
// spinner, yet its stored session is still read once behind it.
INSTANTIATE_TEST_SUITE_P(
    Flags, AccountViewChoice,
    ::testing::Values(StartCase{"RestoringShowsTheSpinnerWhateverElse", true, true, true, true, "spinner", 1, 0},
                      StartCase{"RestoringQrTabWaits", true, false, true, false, "spinner", 0, 0},
                      StartCase{"NoSessionShowsTheForm", false, false, false, false, "form", 0, 0},
                      StartCase{"QrTabStartsItsLogin", false, false, true, false, "qr", 0, 1},
                      StartCase{"SessionShowsTheDashboard", false, true, false, true, "dashboard", 1, 0},
                      StartCase{"QrTabWithASessionShowsTheDashboard", false, true, true, true, "dashboard", 1, 0},
                      // The shell has a session the repository cannot find: only the retry button.
                      StartCase{"ShellSessionWithoutAccountRetries", false, true, false, false, "retry", 0, 0}),
    [](const ::testing::TestParamInfo<StartCase> &info) { return std::string(info.param.name); });

// Covers the flags changing after start(), where the table above sets them before it. The code
// must be asked for at the end of the restore, and only if no session came out of it.
TEST_F(AccountStateTest, AQrTabOpenedDuringTheRestoreStartsOnlyWhenItEndsWithoutASession)
{
    respond("GET", kQrPath, 200, R"({"success": true, "data": {"token": "t", "code": "C1"}})");
    tab->setCheckingSession(true);
    tab->setStartInQr(true);
    tab->start();
    // loggedIn was never set, so ending the restore here means that there is no session, and this
    // call is what starts the QR login.
    tab->setCheckingSession(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tab->hasQrSession(); }, 3000));
    EXPECT_EQ(tab->shownView(), QStringLiteral("qr"));
    EXPECT_EQ(requests("GET", kQrPath).size(), 1u);

    // The same tab whose restore found a session shows the dashboard and asks for no code.
    clearScripts();
    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    serveAccount();
    auto other = makeTab();
    other->setCheckingSession(true);
    other->setStartInQr(true);
    other->start();
    // The flag must be set before the restore ends. The other way round there would be a moment
    // with neither a restore nor a session, which is what started the QR login in the first half.
    other->setLoggedIn(true);
    other->setCheckingSession(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->shownView() == QLatin1String("dashboard"); }, 3000));
    settleRequests();
    // Still the one request of the first half: the count runs on across clearScripts(), so a
    // request by the second tab would make it 2.
    EXPECT_EQ(requests("GET", kQrPath).size(), 1u);
    EXPECT_TRUE(other->qrMode()) << "QR mode stays set under the dashboard";
}

// Starts with the shell's flag set and nothing stored, which leads to the retry view, then walks
// through recovery, a forced read and the logout.
TEST_F(AccountStateTest, TheRetryAsksAfreshAndALogoutShowsTheFormAgain)
{
    tab->setLoggedIn(true);
    tab->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tab->shownView() == QLatin1String("retry"); }, 3000));
    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    serveAccount();
    // The session is in the store by now, so even an unforced load has to ask: no summary is held
    // yet. This is the first account request of the test.
    await(tab->loadAccount(false));
    ASSERT_EQ(tab->shownView(), QStringLiteral("dashboard"));
    // A held summary is answered unasked without forceRefresh; the retry button always asks.
    tab->retryAccount();
    // One request from loadAccount(false) and one from the retry. The start made none, as it found
    // no session.
    ASSERT_TRUE(QTest::qWaitFor([&] { return requests("GET", kAccountPath).size() == 2u; }, 3000));
    // The count rises when the request arrives, which is before its answer is read, so the end of
    // loading needs a wait of its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tab->loadingAccount(); }, 3000));
    EXPECT_EQ(tab->account()->displayName(), QStringLiteral("Ali"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return tab->ticketCount() == 1; }, 3000));

    // Checked without a wait: the flag alone must drop the account and change the view within the
    // call.
    tab->setLoggedIn(false);
    EXPECT_EQ(tab->shownView(), QStringLiteral("form"));
    EXPECT_FALSE(tab->account());
}

// Loads good data first, then makes both reads fail in different ways: the account by its content,
// the tickets by their status.
TEST_F(AccountStateTest, AFailedAccountReadKeepsTheAccountAndTheTickets)
{
    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    serveAccount();
    tab->setLoggedIn(true);
    tab->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tab->ticketCount() == 1 && !tab->loadingTickets(); }, 3000));
    // Removes the good replies, which could otherwise answer the next reads and hide the failure.
    clearScripts();
    // Status 200 with a number where the user name should be text, so the failure comes from
    // reading the reply and not from the request.
    respond("GET", kAccountPath, 200, R"({"data": {"username": 5}})");
    respond("GET", kTicketsPath, 500, "{}");
    await(tab->loadAccount(true));
    EXPECT_EQ(tab->account()->displayName(), QStringLiteral("Ali")) << "a reply of the wrong kind changes nothing";
    await(tab->loadTickets());
    EXPECT_EQ(tab->ticketCount(), 1);
    // A failed read must also end the loading state, or the tab would show it for good.
    EXPECT_FALSE(tab->loadingTickets());
}

// --- the login form ---

struct LoginCase {
    const char *name;
    const char16_t *username;
    const char16_t *password;
    // The reply to the login; none: no request is expected.
    const char *reply;
    // Used only when there is a reply.
    int status;
    // The body's user name and password when a request goes out.
    const char16_t *sentUsername;
    const char16_t *sentPassword;
    // The message after the answer; empty after a login.
    QString message;
};

class AccountLogin : public AccountStateTest, public ::testing::WithParamInterface<LoginCase> {};

// Compares the fields with the text as typed and the request with the text as sent. With " ali "
// the body carries "ali" while the field keeps its blanks; the password goes out unchanged.
TEST_P(AccountLogin, ChecksSendsAndAnswers)
{
    const LoginCase &c = GetParam();
    if (c.reply)
        respond("POST", kLoginPath, c.status, c.reply);
    serveAccount();
    tab->start();
    tab->setUsername(QString::fromUtf16(c.username));
    tab->setPassword(QString::fromUtf16(c.password));
    await(tab->loginTask());
    EXPECT_FALSE(tab->busy());
    EXPECT_EQ(tab->message(), c.message);
    const std::vector<Json> sent = requests("POST", kLoginPath);
    // Must stop the test on a mismatch, since front() on an empty list is undefined.
    ASSERT_EQ(sent.size(), c.reply ? 1u : 0u);
    if (c.reply) {
        const Json request = body(sent.front());
        // Compares the whole body, so a field too many fails as well as a wrong value.
        EXPECT_EQ(request.dump(), Json({{"username", QString::fromUtf16(c.sentUsername).toStdString()},
                                        {"password", QString::fromUtf16(c.sentPassword).toStdString()}})
                                      .dump());
    }
    // No answer empties an input.
    EXPECT_EQ(tab->username(), QString::fromUtf16(c.username));
    EXPECT_EQ(tab->password(), QString::fromUtf16(c.password));
}

// The check for empty input looks at the text before trimming: "" is stopped in the form, while
// three blanks pass and go out as "". A refusal without a message and one with an empty message
// give different texts. A reply that claims success but has data of the wrong type ends in a
// message naming the error type.
INSTANTIATE_TEST_SUITE_P(
    Cases, AccountLogin,
    ::testing::Values(
        LoginCase{"EmptyUser", u"", u"pw", nullptr, 0, u"", u"", account::kEnterUserAndPassword},
        LoginCase{"EmptyPassword", u"ali", u"", nullptr, 0, u"", u"", account::kEnterUserAndPassword},
        LoginCase{"BlankUserGoesOutEmpty", u"   ", u"pw", R"({"success": false, "message": "no"})", 200, u"", u"pw", "no"},
        LoginCase{"TrimmedUserPasswordAsTyped", u" ali ", u" p w ", R"({"success": false})", 200, u"ali", u" p w ",
                  QStringLiteral("نام کاربری یا رمز عبور اشتباه است")},
        LoginCase{"RefusalAsText", u"ali", u"pw", R"({"code": "x", "message": "<b>بد</b>"})", 403, u"ali", u"pw",
                  QStringLiteral("<b>بد</b>")},
        LoginCase{"RefusalWithEmptyMessage", u"ali", u"pw", R"({"success": false, "message": ""})", 200, u"ali", u"pw",
                  account::kLoginFailed},
        LoginCase{"SessionOfTheWrongKind", u"ali", u"pw", R"({"success": true, "data": {"app_password": 5}})", 200, u"ali",
                  u"pw", QStringLiteral("خطا در تکمیل ورود (JsonTypeError).")},
        LoginCase{"NoSessionObject", u"ali", u"pw", R"({"success": true, "data": "x"})", 200, u"ali", u"pw",
                  QStringLiteral("خطا در تکمیل ورود (JsonTypeError).")}),
    [](const ::testing::TestParamInfo<LoginCase> &info) { return std::string(info.param.name); });

TEST_F(AccountStateTest, ALoginSetsTheAccountBeforeTellingTheShellAndReadsItOnce)
{
    serveLogin();
    tab->start();
    tab->setUsername(QStringLiteral("ali"));
    tab->setPassword(QStringLiteral("secret pw"));
    bool accountFirst = false;
    // handBack copies the fixture's handler before it is replaced. Without that call the tab would
    // not get its new flag, and the check for a second account read would prove nothing.
    m_shell->onLoginReport = [&, handBack = m_shell->onLoginReport](bool loggedIn) {
        accountFirst = tab->account().has_value();
        handBack(loggedIn);
    };
    await(tab->loginTask());
    EXPECT_EQ(m_shell->loginReports, QList<bool>{true});
    EXPECT_TRUE(accountFirst);
    EXPECT_EQ(tab->shownView(), QStringLiteral("dashboard"));
    EXPECT_EQ(stored(AuthStorage::kAppPasswordKey), QStringLiteral("ap-1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tab->loadingTickets(); }, 3000));
    // A second read would be started by the flag handed back during the login, so it must have had
    // time to arrive before the counts are taken.
    settleRequests();
    EXPECT_EQ(requests("GET", kAccountPath).size(), 1u) << "the shell's new flag asks for nothing more";
    EXPECT_EQ(requests("GET", kTicketsPath).size(), 1u);
    EXPECT_EQ(tab->ticketCount(), 1);
}

// The service accepts the login but the session cannot be saved. That counts as a failed login:
// the form stays, and the store's code 7 appears in the message.
TEST_F(AccountStateTest, AStoreThatFailsShowsItsCodeAndStoresNothing)
{
    serveLogin();
    m_store.failure = QStringLiteral("locked");
    m_store.failureCode = 7;
    tab->start();
    tab->setUsername(QStringLiteral("ali"));
    tab->setPassword(QStringLiteral("pw"));
    await(tab->loginTask());
    EXPECT_EQ(tab->message(), QStringLiteral("دسترسی به ذخیرهٔ امن نشست ناموفق بود (7)."));
    EXPECT_EQ(tab->shownView(), QStringLiteral("form"));
    EXPECT_TRUE(m_store.entries.isEmpty());
}

TEST_F(AccountStateTest, ALoginEndingAfterThePageClosedStillTellsTheShell)
{
    serveLogin();
    // Holds the answer back for 150 ms, so the tab is destroyed while the login is still waiting
    // for it.
    script(Json{{"method", "POST"}, {"path", std::string("/wp-json") + kLoginPath}, {"action", "delay"}, {"delay_ms", 150}});
    tab->start();
    tab->setUsername(QStringLiteral("ali"));
    tab->setPassword(QStringLiteral("pw"));
    // A QCoro task runs from the call up to its first wait, so the login is under way before
    // reset(). What follows the wait must not touch the tab.
    QCoro::Task<void> login = tab->loginTask();
    tab.reset();
    await(std::move(login));
    // The fixture's handler finds no tab and hands nothing back, but the report itself is still
    // recorded.
    EXPECT_EQ(m_shell->loginReports, QList<bool>{true});
    EXPECT_EQ(stored(AuthStorage::kUsernameKey), QStringLiteral("ali"));
}

// --- registration ---

struct RegisterCase {
    const char *name;
    const char16_t *username;
    const char16_t *email;
    const char16_t *mobile;
    // Sent with status 200 in every row, so a refusal shows only in the body. None where the form
    // stops the input itself.
    const char *reply;
    // The body sent, as JSON text; none: no request.
    const char *sent;
    QString message;
    const char *view;
    // The form starts in register mode; a successful registration leaves it, a refusal or a failed
    // check stays in it.
    bool registerModeAfter;
};

class AccountRegistration : public AccountStateTest, public ::testing::WithParamInterface<RegisterCase> {};

// The password has blanks around it in every row, so each body sent also proves that it is not
// trimmed.
TEST_P(AccountRegistration, ChecksSendsAndAnswers)
{
    const RegisterCase &c = GetParam();
    if (c.reply)
        respond("POST", "/lumora/v1/auth/register", 200, c.reply);
    // Needed by the row whose reply carries a session, which goes on to the dashboard.
    serveAccount();
    tab->start();
    tab->chooseRegister(true);
    tab->setUsername(QString::fromUtf16(c.username));
    tab->setEmail(QString::fromUtf16(c.email));
    tab->setMobile(QString::fromUtf16(c.mobile));
    tab->setPassword(QStringLiteral(" pw "));
    await(tab->registerTask());
    EXPECT_EQ(tab->message(), c.message);
    EXPECT_EQ(tab->shownView(), QLatin1String(c.view));
    EXPECT_EQ(tab->registerMode(), c.registerModeAfter);
    const std::vector<Json> sent = requests("POST", "/lumora/v1/auth/register");
    ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
    if (c.sent) {
        EXPECT_EQ(body(sent.front()).dump(), Json::parse(c.sent).dump());
    }
}

// Blank text counts as missing here, unlike the user name in the login. A mobile of " 0912 " goes
// out as "0912", and one of only blanks leaves the key out of the body. Success without a session
// returns to the login form with a message; success with one logs in at once.
INSTANTIATE_TEST_SUITE_P(
    Cases, AccountRegistration,
    ::testing::Values(
        RegisterCase{"BlankEmail", u"ali", u"  ", u"", nullptr, nullptr, account::kEnterRegistration, "form", true},
        RegisterCase{"BlankName", u" ", u"a@b", u"", nullptr, nullptr, account::kEnterRegistration, "form", true},
        RegisterCase{"BlankMobileIsNotSent", u" ali ", u" a@b ", u"  ", R"({"success": true})",
                     R"({"username": "ali", "email": "a@b", "password": " pw "})",
                     QStringLiteral("عضویت انجام شد؛ اکنون وارد حساب شوید."), "form", false},
        RegisterCase{"MobileTrimmed", u"ali", u"a@b", u" 0912 ", R"({"success": false, "message": "taken"})",
                     R"({"username": "ali", "email": "a@b", "password": " pw ", "mobile": "0912"})", "taken", "form", true},
        RegisterCase{"WithASessionLogsIn", u"ali", u"a@b", u"",
                     R"({"success": true, "data": {"app_password": "ap-2", "rest_nonce": "n", "user_id": 3}})",
                     R"({"username": "ali", "email": "a@b", "password": " pw "})", {}, "dashboard", false}),
    [](const ::testing::TestParamInfo<RegisterCase> &info) { return std::string(info.param.name); });

TEST_F(AccountStateTest, SwitchingModesClearsTheMessageAndKeepsEveryInput)
{
    tab->start();
    tab->chooseRegister(true);
    tab->setUsername(QStringLiteral("ali"));
    tab->setEmail(QStringLiteral("a@b"));
    tab->setMobile(QStringLiteral("0912"));
    // No password was set, so the form's own check fails and leaves a message to clear without any
    // request.
    await(tab->registerTask());
    ASSERT_EQ(tab->message(), account::kEnterRegistration);
    tab->chooseRegister(false);
    EXPECT_TRUE(tab->message().isEmpty());
    // The e-mail and mobile belong to registration, so they are read after a round trip through
    // the login mode.
    tab->chooseRegister(true);
    EXPECT_EQ(tab->email(), QStringLiteral("a@b"));
    EXPECT_EQ(tab->mobile(), QStringLiteral("0912"));
    EXPECT_EQ(tab->username(), QStringLiteral("ali"));
}

} // namespace
} // namespace tessaro::testing
