/*
 * Turns a subscription plan into the finished strings of its card, and those into a map for the
 * view.
 */
#include "plan_card_face.h"

#include "purchase_texts.h"

namespace tessaro {

PlanCardFace PlanCardFace::of(const SubscriptionPlan &plan)
{
    PlanCardFace face;
    face.title = plan.title();
    face.badge = plan.badge().value_or(QString());
    face.price = plan.payablePrice().isEmpty() ? plan.price() : plan.payablePrice();
    face.currency = plan.currency();
    // Compares with the price chosen above, so that must be set first. Payable "80" and original
    // "100" show 80 with 100 struck; with an empty payable price and "100" for both others,
    // nothing is struck.
    if (!plan.originalPrice().isEmpty() && plan.originalPrice() != face.price)
        face.struckPrice = plan.originalPrice();
    face.duration = QString::number(plan.days()) + purchase::kDays;
    face.features = plan.features().mid(0, 3).join(purchase::kFeatureSeparator);
    return face;
}

QVariantMap PlanCardFace::toMap() const
{
    return {
        {QStringLiteral("title"), title},       {QStringLiteral("badge"), badge},
        {QStringLiteral("price"), price},       {QStringLiteral("currency"), currency},
        {QStringLiteral("struckPrice"), struckPrice}, {QStringLiteral("duration"), duration},
        {QStringLiteral("features"), features},
    };
}

} // namespace tessaro
