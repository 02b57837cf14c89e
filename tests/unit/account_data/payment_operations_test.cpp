/*
 * Tests the payment side of the account: reading transactions and plans, checking a discount code
 * and starting a subscription. Replies are scripted, calls awaited, and results compared, in
 * places together with the logged requests. Transactions and the start need the session that the
 * fixture stores, while plans and discount codes are asked without one. A failed status shows up
 * differently in each: transactions throw, plans turn empty, a discount check gives none, and a
 * start gives a result that explains the refusal, or none. An array as the whole body at status
 * 200 throws JsonTypeError in all four.
 */
#include "unit/repositories/repository_fixture.h"

#include "unit/utils/test_text.h"

#include <vector>

namespace tessaro::testing {
namespace {

const char kTransactions[] = "/lumora/v1/account/transactions";
const char kPlans[] = "/lumora/v1/subscription/plans";
const char kDiscount[] = "/lumora/v1/subscription/discount";
const char kStart[] = "/lumora/v1/subscription/start";

class PaymentTest : public RepositoryServiceTest {
protected:
    void SetUp() override
    {
        RepositoryServiceTest::SetUp();
        storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    }

    // Fixes the plan and the gateway, so tests vary only the discount code and the scripted reply.
    // The task is handed back for the caller to await.
    QCoro::Task<std::optional<SubscriptionStartResult>> start(const QString &discountCode)
    {
        return m_repository->startSubscription(QStringLiteral("3"), discountCode, SubscriptionStartResult::paymentGateway());
    }
};

TEST_F(PaymentTest, WithoutSessionPaymentsAndStartAreUnaskedButPlansAndDiscountAsked)
{
    m_store.entries.clear();
    EXPECT_TRUE(await(m_repository->transactions()).isEmpty());
    EXPECT_EQ(await(start(QString())), std::nullopt);
    EXPECT_TRUE(requests("GET", kTransactions).empty());
    EXPECT_TRUE(requests("POST", kStart).empty());

    respond("GET", kPlans, 200, R"({"data": [{"id": 1}]})");
    respond("POST", kDiscount, 200, R"({"success": true})");
    EXPECT_EQ(await(m_repository->subscriptionPlans()).size(), 1);
    EXPECT_TRUE(await(m_repository->validateDiscount(QStringLiteral("OFF"), QStringLiteral("1"))));
    EXPECT_FALSE(requests("GET", kPlans)[0]["headers"].contains("Authorization"));
}

TEST_F(PaymentTest, PaymentsAreReadAndWrongShapesReachTheCaller)
{
    // The empty array among the objects is skipped. Without an order_label the label is built from
    // the id, 4 giving "#4"; the second payment brings its own label and needs no id.
    respond("GET", kTransactions, 200, R"({"data": [{"id": 4, "amount": 99000}, [], {"order_label": "A"}]})");
    const QList<PaymentTransaction> payments = await(m_repository->transactions());
    ASSERT_EQ(payments.size(), 2);
    EXPECT_EQ(payments[0], PaymentTransaction(QStringLiteral("#4"), 99000, QString(), QString()));
    EXPECT_EQ(payments[1].orderLabel(), QStringLiteral("A"));

    clearScripts();
    respond("GET", kTransactions, 200, R"({})");
    EXPECT_TRUE(await(m_repository->transactions()).isEmpty());
    // Numbers are not read from text here: an amount of "99000" or an id of "4" throws. A plan's
    // id, in contrast, may be a number or text.
    for (const char *body : {"[]", R"({"data": {}})", R"({"data": [{"amount": "99000"}]})", R"({"data": [{"id": "4"}]})"}) {
        clearScripts();
        respond("GET", kTransactions, 200, body);
        EXPECT_THROW(await(m_repository->transactions()), json::JsonTypeError) << body;
    }
    clearScripts();
    respond("GET", kTransactions, 503, "{}");
    EXPECT_THROW(await(m_repository->transactions()), HttpFailure);
}

TEST_F(PaymentTest, PlansAreEmptyOnFailureAndEveryElementMustBeAPlan)
{
    respond("GET", kPlans, 200, R"({"data": [{"id": 1, "title": "ماهانه", "price": 100}, {"id": "2"}]})");
    const QList<SubscriptionPlan> plans = await(m_repository->subscriptionPlans());
    ASSERT_EQ(plans.size(), 2);
    EXPECT_EQ(plans[0].title(), QStringLiteral("ماهانه"));
    EXPECT_EQ(plans[1].id(), QStringLiteral("2"));

    for (const char *body : {R"({"data": null})", R"({"success": true})"}) {
        clearScripts();
        respond("GET", kPlans, 200, body);
        EXPECT_TRUE(await(m_repository->subscriptionPlans()).isEmpty()) << body;
    }
    clearScripts();
    // The body holds a valid plan, so the empty answer can only come from the status. No
    // HttpFailure may reach the caller.
    respond("GET", kPlans, 500, R"({"data": [{"id": 1}]})");
    EXPECT_TRUE(await(m_repository->subscriptionPlans()).isEmpty());
    // One element that is not an object, here the 2, fails the whole list, whereas transactions
    // skip such an element.
    for (const char *body : {"[]", R"({"data": {"id": 1}})", R"({"data": [{"id": 1}, 2]})", R"({"data": [{"days": "30"}]})"}) {
        clearScripts();
        respond("GET", kPlans, 200, body);
        EXPECT_THROW(await(m_repository->subscriptionPlans()), json::JsonTypeError) << body;
    }
}

struct DiscountCase {
    int status;
    const char *body;
    std::optional<DiscountValidation> answer;
};

TEST_F(PaymentTest, DiscountAnswersTheAcceptedCodeOrNone)
{
    // The entered code OFF is kept when the reply gives none or null, and replaced when the reply
    // names one, as with OFF20. A missing or null message reads as empty. Acceptance needs a good
    // status and a boolean true together, so success 1 gives none, and so does a 400 that says
    // success true.
    const std::vector<DiscountCase> cases = {
        {200, R"({"success": true})", DiscountValidation(QStringLiteral("OFF"), QString())},
        {200, R"({"success": true, "data": {"code": "OFF20", "message": "۲۰٪"}})",
         DiscountValidation(QStringLiteral("OFF20"), QStringLiteral("۲۰٪"))},
        {200, R"({"success": true, "data": {"code": null, "message": null}})", DiscountValidation(QStringLiteral("OFF"), QString())},
        {200, R"({"success": false, "data": {"code": "OFF"}})", std::nullopt},
        {200, R"({"success": 1})", std::nullopt},
        {400, R"({"success": true})", std::nullopt},
    };
    for (const DiscountCase &c : cases) {
        SCOPED_TRACE(c.body);
        clearScripts();
        respond("POST", kDiscount, c.status, c.body);
        EXPECT_EQ(await(m_repository->validateDiscount(QStringLiteral("OFF"), QStringLiteral("3"))), c.answer);
    }
    // Index 0 is the first case's request, still logged after the later clearScripts calls. The
    // body puts plan first although the call takes the code first.
    EXPECT_EQ(requests("POST", kDiscount)[0]["body"], R"({"plan":"3","code":"OFF"})");

    for (const char *body : {"[]", R"({"success": true, "data": []})", R"({"success": true, "data": {"code": 5}})"}) {
        clearScripts();
        respond("POST", kDiscount, 200, body);
        EXPECT_THROW(await(m_repository->validateDiscount(QStringLiteral("OFF"), QStringLiteral("3"))),
                     json::JsonTypeError) << body;
    }
}

TEST_F(PaymentTest, StartSendsTheCodeOnlyWhenGiven)
{
    respond("POST", kStart, 200, R"({"success": false})");
    await(start(QString()));
    await(start(QStringLiteral("OFF")));
    const std::vector<Json> sent = requests("POST", kStart);
    ASSERT_EQ(sent.size(), 2u);
    // A null code leaves discount_code out altogether instead of sending it empty.
    EXPECT_EQ(sent[0]["body"], R"({"plan":"3","gateway":"zarinpal"})");
    EXPECT_EQ(sent[1]["body"], R"({"plan":"3","discount_code":"OFF","gateway":"zarinpal"})");
    EXPECT_EQ(sent[0]["headers"]["Authorization"], "Basic YWxpOmFw");
}

// redirectUrl tells three outcomes apart: none for no result at all, an empty text for a result
// without a payment page, and otherwise the page to open.
struct StartCase {
    int status;
    const char *body;
    std::optional<QString> redirectUrl; // none: no result
};

TEST_F(PaymentTest, StartAnswersThePaymentPageOrWhyNot)
{
    // On success url steps in only when redirect is null; an empty redirect does not fall back and
    // gives none. A deep link alone gives a result with an empty redirectUrl, unless the link is
    // empty. On a failed status the not-linked code or a flag of true needs a link to count, and a
    // flag of 1 does not count. A non-empty message is also enough, so the 400 with an empty link
    // still gives a result.
    const std::vector<StartCase> cases = {
        {200, R"({"success": true, "data": {"redirect": "https://pay.test/a"}})", QStringLiteral("https://pay.test/a")},
        {200, R"({"success": true, "data": {"redirect": null, "url": "https://pay.test/u"}})", QStringLiteral("https://pay.test/u")},
        {200, R"({"success": true, "data": {"redirect": "", "url": "https://pay.test/u"}})", std::nullopt},
        {200, R"({"success": true, "data": {"deep_link": "bale://x"}})", QString()},
        {200, R"({"success": true, "data": {"deeplink": ""}})", std::nullopt},
        {200, R"({"success": true})", std::nullopt},
        {200, R"({"success": "true", "data": {"redirect": "https://pay.test/a"}})", std::nullopt},
        {403, R"({"code": "bale_not_linked", "deeplink": "bale://link"})", QString()},
        {403, R"({"requires_bale_link": true, "deep_link": "bale://link"})", QString()},
        {403, R"({"requires_bale_link": 1, "deeplink": "bale://link"})", std::nullopt},
        {403, R"({"code": "bale_not_linked"})", std::nullopt},
        {400, R"({"code": "bale_not_linked", "deeplink": "", "message": "ابتدا حساب را وصل کنید"})", QString()},
        {400, R"({"message": "ظرفیت تمام شد"})", QString()},
        {400, R"({"message": ""})", std::nullopt},
        {500, R"([{"message": "x"}])", std::nullopt},
        {502, R"({})", std::nullopt},
    };
    for (const StartCase &c : cases) {
        SCOPED_TRACE(c.body);
        clearScripts();
        respond("POST", kStart, c.status, c.body);
        const std::optional<SubscriptionStartResult> result = await(start(QString()));
        // Must come before the dereference below; a mismatch ends the test at this case.
        ASSERT_EQ(result.has_value(), c.redirectUrl.has_value());
        if (result) {
            EXPECT_EQ(result->redirectUrl(), *c.redirectUrl);
        }
    }
}

TEST_F(PaymentTest, StartValuesOfAnotherKindAreTypeErrors)
{
    // A wrong kind can throw on a failed status too: a numeric deeplink at 403, a numeric message
    // at 400. The array body at 500 in the test above gives none instead.
    const std::vector<std::pair<int, const char *>> cases = {
        {200, "[]"},
        {200, R"({"success": true, "data": []})"},
        {200, R"({"success": true, "data": {"redirect": 5}})"},
        {200, R"({"success": true, "data": {"deeplink": {}}})"},
        {403, R"({"code": "bale_not_linked", "deeplink": 5})"},
        {400, R"({"message": 5})"},
    };
    for (const auto &[status, body] : cases) {
        clearScripts();
        respond("POST", kStart, status, body);
        EXPECT_THROW(await(start(QString())), json::JsonTypeError) << body;
    }
}

} // namespace
} // namespace tessaro::testing
