/*
 * Serves the payment pages: past transactions, plans, discount checks and the start of a purchase.
 * Transactions and purchases first check for a session and answer empty or none without one,
 * before any request is sent. The other requests, and the purchase itself, turn an HTTP failure
 * into an outcome whose reply is read only once a failure is ruled out. A purchase reply marked
 * successful goes through startedPurchase, and an HTTP failure through refusedPurchase. No result
 * is kept between calls.
 */
#include "core/api/api_client.h"
#include "core/api/auth_storage.h"
#include "core/repositories/http_outcome.h"
#include "core/repositories/lumora_repository.h"
#include "core/repositories/mappers/account_data_mappers.h"
#include "core/repositories/reply_body.h"

namespace tessaro {

namespace {

using json::Json;

const QString kTransactionsRoute = QStringLiteral("/lumora/v1/account/transactions");
const QString kPlansRoute = QStringLiteral("/lumora/v1/subscription/plans");
const QString kDiscountRoute = QStringLiteral("/lumora/v1/subscription/discount");
const QString kStartRoute = QStringLiteral("/lumora/v1/subscription/start");

// A purchase the service started: its payment page, or an empty address when only a messenger deep
// link came back; none when neither did.
std::optional<SubscriptionStartResult> startedPurchase(const Json &data)
{
    QString address = json::firstText(data, {"redirect", "redirect_url", "url"}).value_or(QString());
    if (!address.isEmpty())
        return SubscriptionStartResult(std::move(address));
    if (!json::firstText(data, {"deeplink", "deep_link"}).value_or(QString()).isEmpty())
        return SubscriptionStartResult();
    return std::nullopt;
}

// A refused purchase that still has something to tell (a messenger link to make first, or the
// service's reason) answers an empty address; the page shows its failure text either way.
std::optional<SubscriptionStartResult> refusedPurchase(const HttpFailure &failure)
{
    const std::optional<HttpResponse> &response = failure.response();
    // A time-out or a lost connection brings no response, so it ends as none.
    if (!response || !response->body.is_object())
        return std::nullopt;
    const Json &body = response->body;
    const Json *code = json::get(body, "code");
    // Either sign is enough: the flag, or a code of exactly this text. A code of another kind does
    // not match.
    const bool needsMessengerLink = json::flag(body, "requires_bale_link")
        || (code && code->is_string() && *code == "bale_not_linked");
    // A needed link without a deep link to offer does not settle the answer; the message below can
    // still do so.
    if (needsMessengerLink && !json::firstText(body, {"deeplink", "deep_link"}).value_or(QString()).isEmpty())
        return SubscriptionStartResult();
    if (!json::textOrEmpty(body, "message").isEmpty())
        return SubscriptionStartResult();
    return std::nullopt;
}

} // namespace

QCoro::Task<QList<PaymentTransaction>> LumoraRepository::transactions()
{
    if (!co_await m_auth.isLoggedIn())
        co_return QList<PaymentTransaction>();
    QCoro::Task<HttpResponse> request = read(kTransactionsRoute);
    // Nothing is caught here, so an HTTP failure reaches the caller and can be told apart from an
    // empty list.
    const HttpResponse reply = co_await std::move(request);
    co_return json::mapObjects(json::list(objectBody(reply.body), "data"), &AccountDataMappers::transactionFromJson);
}

QCoro::Task<QList<SubscriptionPlan>> LumoraRepository::subscriptionPlans()
{
    QList<SubscriptionPlan> plans;
    // Plans need no session. A failure answers an empty list, which the caller cannot tell from a
    // service without plans.
    QCoro::Task<HttpResponse> request = m_api.get(kPlansRoute);
    const HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    if (outcome.failure)
        co_return plans;
    // Unlike the other lists, an element that is not a plan object fails the whole reply.
    if (const Json *elements = json::list(objectBody(outcome.reply->body), "data")) {
        // The element check runs outside the caught request, so its exception reaches the caller
        // and the plans gathered so far are lost.
        for (const Json &element : *elements)
            plans.append(AccountDataMappers::planFromJson(json::objectElement(element, "data")));
    }
    co_return plans;
}

QCoro::Task<std::optional<DiscountValidation>> LumoraRepository::validateDiscount(QString code, QString planId)
{
    Json body = Json::object();
    body["plan"] = json::toUtf8(planId);
    body["code"] = json::toUtf8(code);
    QCoro::Task<HttpResponse> request = m_api.post(kDiscountRoute, std::move(body));
    const HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    if (outcome.failure)
        co_return std::nullopt;
    const Json &reply = objectBody(outcome.reply->body);
    // A refused code gives none, the same answer as an HTTP failure.
    if (!json::flag(reply, "success"))
        co_return std::nullopt;
    const Json &data = json::objectOrEmpty(reply, "data");
    // A success without data still counts as valid: the entered code stands and the message is
    // empty.
    co_return DiscountValidation(json::text(data, "code").value_or(code),
                                 json::text(data, "message").value_or(QString()));
}

QCoro::Task<std::optional<SubscriptionStartResult>> LumoraRepository::startSubscription(QString planId,
                                                                                        QString discountCode,
                                                                                        QString gateway)
{
    if (!co_await m_auth.isLoggedIn())
        co_return std::nullopt;
    Json body = Json::object();
    body["plan"] = json::toUtf8(planId);
    // Without a discount the key is left out altogether, while plan and gateway are sent even when
    // empty.
    if (!discountCode.isEmpty())
        body["discount_code"] = json::toUtf8(discountCode);
    body["gateway"] = json::toUtf8(gateway);
    QCoro::Task<HttpResponse> request = m_api.post(kStartRoute, std::move(body));
    const HttpOutcome outcome = co_await catchHttpFailure(std::move(request));
    // The answer may still hold a value here: an empty address means the service gave a reason,
    // none means it gave nothing usable.
    if (outcome.failure)
        co_return refusedPurchase(*outcome.failure);
    const Json &reply = objectBody(outcome.reply->body);
    if (!json::flag(reply, "success"))
        co_return std::nullopt;
    co_return startedPurchase(json::objectOrEmpty(reply, "data"));
}

} // namespace tessaro
