/*
 * Drives the purchase page's state against scripted HTTP replies, from the list of plans to an
 * active subscription. A test loads the plans, picks the first one and ends its discount dialog,
 * which either starts a payment or drops the choice. A started payment gives the page an address
 * to show and makes it poll the account until the subscription is active. Replies have to be
 * scripted before the step that asks for them. Tests wait on the page's visible state, and let
 * requests settle before they count them to show that nothing more was sent.
 */
#include "unit/account/account_fixture.h"

#include "discount_dialog_state.h"
#include "plan_card_face.h"
#include "purchase_texts.h"
#include "tv_purchase_screen_state.h"

namespace tessaro::testing {
namespace {

// These paths leave out the "/wp-json" prefix: rules built by hand for script() add it, while
// respond() and requests() are given the short form.
inline const char kPlansPath[] = "/lumora/v1/subscription/plans";
inline const char kDiscountPath[] = "/lumora/v1/subscription/discount";
inline const char kStartPath[] = "/lumora/v1/subscription/start";
// The activation poll's interval here.
inline constexpr int kPollMs = 40;

// The plans differ in kind as well as in content: one id and one price are numbers, the other id
// and price are strings. Only the first plan has a sale price, a badge and features.
inline const char kPlansReply[] = R"({"success": true, "data": [
  {"id": 3, "title": "Monthly", "price": 150000, "sale_price": "120000", "original_price": "150000", "currency": "تومان",
   "badge": "پرفروش", "days": 30, "features": ["HD", "دو دستگاه", "بدون تبلیغ", "دانلود"]},
  {"id": "y1", "title": "Yearly", "price": "900000", "days": 365}]})";

// Each test gets a fresh page on the fixture's services. A failed ASSERT inside a helper ends that
// helper and not the test, so later failures in the same test can be mere consequences.
class PurchaseTest : public AccountStateTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the page is handed the fixture's m_root below.
        AccountStateTest::SetUp();
        page = std::make_unique<TvPurchaseScreenState>();
        page->setServices(m_root.get());
        page->setPollIntervalMs(kPollMs);
    }
    void TearDown() override
    {
        // The page was given a raw pointer to the root, so it goes before the base takes the
        // services down.
        page.reset();
        AccountStateTest::TearDown();
    }

    // Returns once loading has ended, so that selectPlan(0) has a plan to open. The size check
    // catches a load that ended without plans.
    void loadPlans()
    {
        respond("GET", kPlansPath, 200, kPlansReply);
        page->start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !page->loading(); }, 3000));
        ASSERT_EQ(page->planList().size(), 2);
    }
    // The first plan's dialog, ended with `code` (none: cancelled).
    void choose(std::optional<QString> code)
    {
        page->selectPlan(0);
        DiscountDialogState *dialog = page->discountDialog();
        ASSERT_NE(dialog, nullptr);
        // No value and an empty string differ here: the first cancels the dialog, the second
        // proceeds without a discount.
        if (!code) {
            dialog->cancel();
            return;
        }
        dialog->setInput(*code);
        // A typed code has to be accepted before proceed(), so a test that passes one must script
        // the discount reply first. An empty code needs no check.
        if (!code->isEmpty()) {
            await(dialog->checkTask());
            ASSERT_TRUE(dialog->canContinue()) << dialog->message().toStdString();
        }
        dialog->proceed();
    }
    // The address is pasted into the JSON as it is, so it must not contain characters that JSON
    // would need escaped.
    void serveStart(const char *url)
    {
        respond("POST", kStartPath, 200, (std::string(R"({"success": true, "data": {"redirect": ")") + url + "\"}}").c_str());
    }
    // Inactive replies are limited by "times", the active one is not. With 3, three reads find no
    // subscription and the fourth finds it.
    void accountActiveAfter(int inactiveReads)
    {
        script(Json{{"path", std::string("/wp-json") + kAccountPath},
                    {"action", "respond"},
                    {"status", 200},
                    {"body", Json::parse(R"({"data": {"username": "ali", "subscription": {"active": false}}})")},
                    {"times", inactiveReads}});
        respond("GET", kAccountPath, 200, R"({"data": {"username": "ali", "subscription": {"active": true}}})");
    }
    // Counts the reads recorded so far; two counts taken a poll interval apart show whether
    // polling has stopped.
    [[nodiscard]] size_t accountReads() const { return requests("GET", kAccountPath).size(); }

    std::unique_ptr<TvPurchaseScreenState> page;
};

// The first plan's sale price of 120000 is shown with 150000 struck beside it. The second has just
// one price, so nothing is struck, and its missing badge and features come out as empty strings.
TEST_F(PurchaseTest, PlansShowAsTheCardsDescribeThem)
{
    loadPlans();
    const PlanCardFace first = PlanCardFace::of(page->planList().at(0));
    EXPECT_EQ(first.price, QStringLiteral("120000"));
    EXPECT_EQ(first.struckPrice, QStringLiteral("150000"));
    EXPECT_EQ(first.badge, QStringLiteral("پرفروش"));
    EXPECT_EQ(first.duration, QStringLiteral("30 روزه"));
    // The reply lists four features and the card shows the first three.
    EXPECT_EQ(first.features, QStringLiteral("HD · دو دستگاه · بدون تبلیغ"));
    const PlanCardFace second = PlanCardFace::of(page->planList().at(1));
    EXPECT_EQ(second.price, QStringLiteral("900000"));
    EXPECT_EQ(second.struckPrice, QString()) << "the same price before discount is not struck";
    EXPECT_EQ(second.badge, QString());
    EXPECT_EQ(second.features, QString());
    // Fetched once.
    page->start();
    // Settling comes before the count, so that a second fetch would be seen in it.
    settleRequests();
    EXPECT_EQ(requests("GET", kPlansPath).size(), 1u);
}

// One failing reply; the name becomes the suffix of the generated test's name, so it must be
// unique and made of letters and digits.
struct PlansFailure {
    const char *name;
    int status;
    const char *body;
};

class PurchasePlansFailure : public PurchaseTest, public ::testing::WithParamInterface<PlansFailure> {};

// Whatever is wrong with the reply, loading must still end and leave the list empty; otherwise the
// wait runs into its timeout.
TEST_P(PurchasePlansFailure, ShowsTheEmptyText)
{
    // The body goes out as raw text, which lets a case send something that Json::parse could not
    // read, such as "{oops".
    script(Json{{"path", std::string("/wp-json") + kPlansPath},
                {"action", "respond"},
                {"status", GetParam().status},
                {"body_text", GetParam().body}});
    page->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->loading(); }, 3000));
    EXPECT_TRUE(page->planList().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Replies, PurchasePlansFailure,
                         ::testing::Values(PlansFailure{"ServerError", 500, "{}"},
                                           PlansFailure{"PlanOfTheWrongKind", 200, R"({"data": [5]})"},
                                           PlansFailure{"TitleOfTheWrongKind", 200, R"({"data": [{"id": 1, "title": []}]})"},
                                           PlansFailure{"NotJson", 200, "{oops"}),
                         [](const ::testing::TestParamInfo<PlansFailure> &info) { return std::string(info.param.name); });

// --- the discount dialog ---

TEST_F(PurchaseTest, DiscountRulesKeepCancelAndAnEmptyCodeApart)
{
    loadPlans();
    respond("POST", kDiscountPath, 200, R"({"success": true, "data": {"code": "SALE20", "message": ""}})");
    page->selectPlan(0);
    QPointer<DiscountDialogState> dialog = page->discountDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title(), QStringLiteral("خرید Monthly"));
    EXPECT_TRUE(dialog->canContinue()) << "an empty input continues at once";
    EXPECT_FALSE(dialog->canCheck());

    // The blanks are trimmed before sending but the case is kept, so "sale20" goes out. The
    // accepted code is then the reply's "SALE20".
    dialog->setInput(QStringLiteral("  sale20 "));
    EXPECT_FALSE(dialog->canContinue()) << "a typed code must be checked first";
    EXPECT_TRUE(dialog->canCheck());
    await(dialog->checkTask());
    EXPECT_EQ(requests("POST", kDiscountPath).size(), 1u);
    EXPECT_EQ(body(requests("POST", kDiscountPath).at(0))["code"], "sale20");
    EXPECT_EQ(dialog->acceptedCode(), QStringLiteral("SALE20")) << "the service's form";
    // The reply's message is empty, so the dialog shows its own text.
    EXPECT_EQ(dialog->message(), QStringLiteral("کد تخفیف تأیید شد"));
    EXPECT_TRUE(dialog->canContinue());

    // Any edit to another code drops the acceptance and its message, so an accepted code cannot
    // vouch for a different input.
    dialog->setInput(QStringLiteral("sale21"));
    EXPECT_EQ(dialog->acceptedCode(), QString());
    EXPECT_EQ(dialog->message(), QString());
    EXPECT_FALSE(dialog->canContinue());

    // The accepting rule is removed first, or it could answer this check as well.
    clearScripts();
    respond("POST", kDiscountPath, 200, R"({"success": false, "message": "no"})");
    await(dialog->checkTask());
    // A refusal shows the dialog's fixed text and not the "no" of the reply.
    EXPECT_EQ(dialog->message(), QStringLiteral("کد تخفیف معتبر نیست یا بررسی آن ناموفق بود"));
    EXPECT_FALSE(dialog->canContinue());
    EXPECT_EQ(dialog->input(), QStringLiteral("sale21")) << "the input keeps its text";

    dialog->setInput(QString());
    dialog->proceed();
    ASSERT_TRUE(dialog->result().has_value());
    EXPECT_EQ(*dialog->result(), QString());

    // This dialog belongs to the test and not to the page, so it can still be read after cancel().
    DiscountDialogState cancelled(*m_lasting, QStringLiteral("3"), QStringLiteral("x"));
    cancelled.cancel();
    EXPECT_FALSE(cancelled.isOpen());
    EXPECT_FALSE(cancelled.result().has_value());
}

// The 200 ms delay leaves time to edit the input while the check is under way. The answer for
// "abc" then finds "abd" and must neither accept it nor show a message.
TEST_F(PurchaseTest, ALateAnswerAfterAnEditOnlyEndsTheBusyState)
{
    loadPlans();
    script(Json{{"method", "POST"},
                {"path", std::string("/wp-json") + kDiscountPath},
                {"action", "respond"},
                {"status", 200},
                {"body", Json::parse(R"({"success": true, "data": {"code": "ABC", "message": "ok"}})")},
                {"delay_ms", 200}});
    page->selectPlan(0);
    DiscountDialogState *dialog = page->discountDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->setInput(QStringLiteral("abc"));
    dialog->check();
    ASSERT_TRUE(dialog->busy());
    EXPECT_FALSE(dialog->canCancel());
    // Cancelling is ignored while busy, so the dialog must still be open afterwards.
    dialog->cancel();
    EXPECT_TRUE(dialog->isOpen()) << "cancel waits for the check";
    dialog->setInput(QStringLiteral("abd"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->busy(); }, 3000));
    EXPECT_EQ(dialog->acceptedCode(), QString());
    EXPECT_EQ(dialog->message(), QString());
    EXPECT_FALSE(dialog->canContinue());
    // Blanks around the same code still count as the code checked.
    dialog->setInput(QStringLiteral("abc"));
    dialog->check();
    dialog->setInput(QStringLiteral(" abc "));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->busy(); }, 3000));
    EXPECT_EQ(dialog->acceptedCode(), QStringLiteral("ABC"));
}

// --- starting the payment ---

TEST_F(PurchaseTest, NoSessionNoStart)
{
    loadPlans();
    choose(QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->status().isEmpty(); }, 3000));
    EXPECT_EQ(page->status(), QStringLiteral("خطا در ایجاد پرداخت"));
    EXPECT_FALSE(page->statusIsGood());
    EXPECT_EQ(requests("POST", kStartPath).size(), 0u);
    EXPECT_FALSE(page->polling());
}

struct PaymentStartCase {
    const char *name;
    int status;
    const char *body;
};

// A started payment whose address no QR version holds.
const char *tooLongAddressReply()
{
    // The parameter table keeps just the pointer, so the string is static to stay alive while the
    // tests run. The address has 20 + 3000 = 3020 characters, above the 2953 bytes that the
    // largest QR code can hold.
    static const std::string reply =
        R"({"success": true, "data": {"redirect": "https://pay.example/)" + std::string(3000, 'a') + "\"}}";
    return reply.c_str();
}

class PurchaseRefused : public PurchaseTest, public ::testing::WithParamInterface<PaymentStartCase> {};

// A session is stored here, so the failure comes from the reply. The status text is the same for
// each case, even when the reply brings its own message.
TEST_P(PurchaseRefused, EveryStartWithoutAnAddressFails)
{
    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    loadPlans();
    respond("POST", kStartPath, GetParam().status, GetParam().body);
    choose(QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->status().isEmpty(); }, 3000));
    EXPECT_EQ(page->status(), QStringLiteral("خطا در ایجاد پرداخت"));
    EXPECT_EQ(page->paymentUrl(), QString());
    EXPECT_FALSE(page->polling());
}

// A successful reply that has a deeplink but no redirect counts as a failure too, since there is
// no address to show.
INSTANTIATE_TEST_SUITE_P(
    Replies, PurchaseRefused,
    ::testing::Values(PaymentStartCase{"Unsuccessful", 200, R"({"success": false})"},
                      PaymentStartCase{"RefusedWithAMessage", 400, R"({"code": "x", "message": "نه"})"},
                      PaymentStartCase{"MessengerLinkFirst", 200, R"({"success": true, "data": {"deeplink": "bale://x"}})"},
                      PaymentStartCase{"ServerError", 500, "{}"},
                      // No QR version holds it, so nobody could pay it from here.
                      PaymentStartCase{"AddressTooLongForAQrCode", 200, tooLongAddressReply()}),
    [](const ::testing::TestParamInfo<PaymentStartCase> &info) { return std::string(info.param.name); });

// Follows a purchase to its end: the code is checked, the start is sent, and three inactive reads
// keep the page polling until the fourth.
TEST_F(PurchaseTest, AnAcceptedStartPollsUntilTheSubscriptionIsActive)
{
    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    loadPlans();
    respond("POST", kDiscountPath, 200, R"({"success": true, "data": {"code": "OFF10"}})");
    serveStart("https://pay.example/p/42");
    accountActiveAfter(3);
    choose(QStringLiteral("off10"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->paymentUrl().isEmpty(); }, 3000));
    const Json sent = body(requests("POST", kStartPath).at(0));
    // The plan's id came as the number 3 and is sent as a string. The discount is sent in the
    // service's form, "OFF10", not as typed.
    EXPECT_EQ(sent["plan"], "3");
    EXPECT_EQ(sent["discount_code"], "OFF10");
    EXPECT_EQ(sent["gateway"], "zarinpal");
    EXPECT_EQ(page->paymentUrl(), QStringLiteral("https://pay.example/p/42"));
    EXPECT_TRUE(page->polling());

    ASSERT_TRUE(QTest::qWaitFor([&] { return page->status() == QStringLiteral("اشتراک شما فعال شد ✔"); }, 5000));
    EXPECT_TRUE(page->statusIsGood());
    EXPECT_EQ(page->paymentUrl(), QString());
    EXPECT_FALSE(page->polling());
    EXPECT_GE(accountReads(), 4u);
    settleRequests();
    // The count is taken after settling and compared after a further poll interval, by when a poll
    // timer still running would have added a read.
    const size_t reads = accountReads();
    afterTimerOf(kPollMs);
    settleRequests();
    EXPECT_EQ(accountReads(), reads) << "no poll after the activation";
}

TEST_F(PurchaseTest, BackAndTheEndOfThePageStopThePoll)
{
    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    loadPlans();
    serveStart("https://pay.example/p/1");
    // The subscription stays inactive throughout, so activation cannot be what stops the poll.
    respond("GET", kAccountPath, 200, R"({"data": {"username": "ali", "subscription": {"active": false}}})");
    choose(QString());
    // Waiting for a second read shows that the poll repeats before it is stopped.
    ASSERT_TRUE(QTest::qWaitFor([&] { return accountReads() >= 2u; }, 3000));
    // Without a code the field is left out of the request altogether.
    EXPECT_EQ(body(requests("POST", kStartPath).at(0)).contains("discount_code"), false);
    page->back();
    EXPECT_FALSE(page->polling());
    EXPECT_EQ(page->paymentUrl(), QString());
    EXPECT_EQ(page->status(), QString()) << "the status stays as it was";
    settleRequests();
    // A read already under way when back() was called is let in before the count, so it is not
    // mistaken for a new poll.
    const size_t afterBack = accountReads();
    afterTimerOf(kPollMs);
    settleRequests();
    EXPECT_EQ(accountReads(), afterBack);

    // A new start, then the page goes.
    choose(QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return accountReads() >= afterBack + 2; }, 3000));
    // Destroying the page has to stop the poll as back() does. TearDown resets the pointer again,
    // which does nothing on an empty one.
    page.reset();
    settleRequests();
    const size_t afterEnd = accountReads();
    afterTimerOf(kPollMs);
    settleRequests();
    EXPECT_EQ(accountReads(), afterEnd);
}

// The session and the start reply are both in place, so the cancelled dialog is what keeps the
// payment from starting.
TEST_F(PurchaseTest, ACancelledDialogStartsNothing)
{
    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    loadPlans();
    serveStart("https://pay.example/p/1");
    choose(std::nullopt);
    settleRequests();
    EXPECT_EQ(requests("POST", kStartPath).size(), 0u);
    EXPECT_EQ(page->discountDialog(), nullptr);
}

} // namespace
} // namespace tessaro::testing
