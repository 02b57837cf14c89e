/*
 * Tests the password reset dialog's state against scripted replies. submitStep() acts on the
 * current step: it requests a code, verifies it, then sets the new password with the token that
 * the verification returned. Success moves to the next step or closes the dialog with a notice on
 * the form, and failure keeps the step and shows a message. Closed dialogs are deleted, so tests
 * that outlast one hold it in a QPointer and let the event loop run before checking.
 */
#include "unit/account/account_fixture.h"

#include "account_texts.h"
#include "password_reset_dialog_state.h"

#include <QPointer>

namespace tessaro::testing {
namespace {

const char kRequestPath[] = "/lumora/v1/auth/password/request";
const char kVerifyPath[] = "/lumora/v1/auth/password/verify";
const char kResetPath[] = "/lumora/v1/auth/password/reset";

// open() goes through the tab's own factory, so the dialog starts with what the form holds.
class ResetDialog : public AccountStateTest {
protected:
    // The dialog's state as the form opens it; these tests have no navigator to show it.
    PasswordResetDialogState *open()
    {
        tab->start();
        return tab->makeResetDialog();
    }
};

// The user name fills the email field while the form has no email; once both are set, the email
// wins. Blanks are trimmed from either. The code typed into the first dialog must not turn up in
// the second.
TEST_F(ResetDialog, IsFilledWithTheEmailElseTheUserNameAndStartsEmpty)
{
    tab->setUsername(QStringLiteral(" ali "));
    QPointer<PasswordResetDialogState> first = open();
    EXPECT_EQ(first->email(), QStringLiteral("ali"));
    first->setCode(QStringLiteral("12345"));
    first->dismiss();
    tab->setEmail(QStringLiteral(" a@b "));
    PasswordResetDialogState *second = tab->makeResetDialog();
    EXPECT_EQ(second->email(), QStringLiteral("a@b"));
    EXPECT_TRUE(second->code().isEmpty());
    EXPECT_EQ(second->step(), 0);
    EXPECT_EQ(second->title(), account::kResetTitleEmail);
    // Lets the event loop run once, so that a deletion left to it has happened before the check.
    QTest::qWait(0);
    EXPECT_FALSE(first) << "a dismissed dialog's state goes";
}

TEST_F(ResetDialog, WalksTheThreeStepsAndLeavesANoticeOnTheForm)
{
    respond("POST", kRequestPath, 200, R"({"success": true})");
    respond("POST", kVerifyPath, 200, R"({"success": true, "data": {"reset_token": "rt-1"}})");
    respond("POST", kResetPath, 200, R"({"success": true})");
    QPointer<PasswordResetDialogState> dialog = open();
    dialog->setEmail(QStringLiteral(" a@b "));
    await(dialog->submitStep());
    ASSERT_EQ(dialog->step(), 1);
    EXPECT_EQ(dialog->sentTo(), account::codeSentTo(QStringLiteral("a@b")));
    // The code is trimmed but its digits are sent as typed, so the Persian ones stay Persian in
    // the request below.
    dialog->setCode(QStringLiteral(" ۱2۳4۵ "));
    await(dialog->submitStep());
    ASSERT_EQ(dialog->step(), 2);
    EXPECT_EQ(dialog->title(), account::kNewPassword);
    dialog->setNewPassword(QStringLiteral("new pass"));
    dialog->setRepeat(QStringLiteral("new pass"));
    await(dialog->submitStep());
    // The last step closes the dialog, which from here on may be tested for null but not used.
    QTest::qWait(0);
    EXPECT_FALSE(dialog) << "the dialog closed";
    EXPECT_EQ(tab->message(), account::kPasswordChanged);

    // Bodies are compared as dumped text, so a change in the order of the fields fails as well.
    // The password keeps its inner blank, and "rt-1" from the second reply returns in the third
    // request.
    EXPECT_EQ(body(requests("POST", kRequestPath).front()).dump(), R"({"email":"a@b"})");
    EXPECT_EQ(body(requests("POST", kVerifyPath).front()).dump(), R"({"email":"a@b","code":"۱2۳4۵"})");
    EXPECT_EQ(body(requests("POST", kResetPath).front()).dump(),
              R"({"email":"a@b","reset_token":"rt-1","password":"new pass","password_confirm":"new pass"})");
}

struct RefusedCase {
    const char *name;
    // The step that is refused, counted from 0; the ones before it succeed.
    int step;
    const char *reply;
    QString message;
};

class ResetRefused : public ResetDialog, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(ResetRefused, KeepsTheStepAndSaysWhy)
{
    const RefusedCase &c = GetParam();
    // The case's reply is served at its own step and a success before it. The last path can take
    // the reply in any case, since it is reached just when step is 2.
    respond("POST", kRequestPath, 200, c.step == 0 ? c.reply : R"({"success": true})");
    respond("POST", kVerifyPath, 200, c.step == 1 ? c.reply : R"({"success": true, "data": {"reset_token": "rt"}})");
    respond("POST", kResetPath, 200, c.reply);
    PasswordResetDialogState *dialog = open();
    // All inputs are filled in beforehand, so each step finds its own when the loop submits it.
    // For step 2 that makes three submissions, the last of them refused.
    dialog->setEmail(QStringLiteral("a@b"));
    dialog->setCode(QStringLiteral("12345"));
    dialog->setNewPassword(QStringLiteral("12345678"));
    dialog->setRepeat(QStringLiteral("12345678"));
    for (int step = 0; step <= c.step; ++step)
        await(dialog->submitStep());
    EXPECT_EQ(dialog->step(), c.step);
    EXPECT_EQ(dialog->message(), c.message);
    EXPECT_FALSE(dialog->busy());
    EXPECT_EQ(dialog->newPassword(), QStringLiteral("12345678")) << "no failure empties an input";
}

// An empty message counts as none and gives way to the step's own text. A verification that
// succeeds without a token is refused too, because the last step needs that token.
INSTANTIATE_TEST_SUITE_P(
    Replies, ResetRefused,
    ::testing::Values(RefusedCase{"CodeRequestWithoutMessage", 0, R"({"success": false})",
                                  QStringLiteral("ارسال کد بازیابی ناموفق بود")},
                      RefusedCase{"CodeRequestWithMessage", 0, R"({"success": false, "message": "no such user"})",
                                  QStringLiteral("no such user")},
                      RefusedCase{"VerificationWithEmptyMessage", 1, R"({"success": false, "message": ""})",
                                  QStringLiteral("کد معتبر نیست")},
                      RefusedCase{"AcceptedWithoutToken", 1, R"({"success": true, "data": {}})",
                                  QStringLiteral("کد معتبر نیست")},
                      RefusedCase{"ResetWithoutMessage", 2, R"({"success": false})", account::kPasswordChangeFailed},
                      RefusedCase{"ReplyOfTheWrongKind", 0, R"([1, 2])", account::kConnectionError}),
    [](const ::testing::TestParamInfo<RefusedCase> &info) { return std::string(info.param.name); });

// The request is sent once and runs to its end, but its answer must neither bring the dialog back
// nor leave a message on the form.
TEST_F(ResetDialog, AnAnswerAfterTheDialogClosedIsDropped)
{
    respond("POST", kRequestPath, 200, R"({"success": true})");
    // Holds the answer back by 100 ms, so that dismiss() comes while the request is under way.
    script(Json{{"method", "POST"}, {"path", std::string("/wp-json") + kRequestPath}, {"action", "delay"}, {"delay_ms", 100}});
    QPointer<PasswordResetDialogState> dialog = open();
    dialog->setEmail(QStringLiteral("a@b"));
    // The task starts running at once, up to its first wait, which is why busy() is already true
    // on the next line. Keeping it lets the test wait for its end after the dismissal.
    QCoro::Task<void> sending = dialog->submitStep();
    EXPECT_TRUE(dialog->busy());
    dialog->dismiss();
    await(std::move(sending));
    QTest::qWait(0);
    EXPECT_FALSE(dialog);
    EXPECT_TRUE(tab->message().isEmpty());
    EXPECT_EQ(requests("POST", kRequestPath).size(), 1u);
}

} // namespace
} // namespace tessaro::testing
