/*
 * Maps one payment object and one plan object to their records, each from its argument alone. The
 * plan's id, prices and features are taken in their text form, so the service may send them as
 * numbers or texts; the remaining fields are strict.
 */
#include "core/repositories/mappers/account_data_mappers.h"

namespace tessaro {

using json::firstTextForm;
using json::textOrEmpty;

PaymentTransaction AccountDataMappers::transactionFromJson(const Json &payment)
{
    // The id is checked even when a label makes it unneeded.
    const std::optional<qint64> id = json::integer(payment, "id");
    // An id of 42 without a label gives "#42"; with neither, the label is a bare "#".
    QString orderLabel = json::text(payment, "order_label")
                             .value_or(QStringLiteral("#") + (id ? QString::number(*id) : QString()));
    return PaymentTransaction(std::move(orderLabel), json::integer(payment, "amount").value_or(0),
                              textOrEmpty(payment, "date"), textOrEmpty(payment, "status_label"));
}

SubscriptionPlan AccountDataMappers::planFromJson(const Json &plan)
{
    SubscriptionPlan::Fields fields;
    fields.id = firstTextForm(plan, {"id"});
    fields.title = textOrEmpty(plan, "title");
    // A sale_price of 80 beside a price of 100 gives 80, and without an original_price the 80 is
    // used there too.
    fields.price = firstTextForm(plan, {"sale_price", "price"});
    fields.currency = json::text(plan, "currency").value_or(SubscriptionPlan::defaultCurrency());
    fields.badge = json::nonEmptyText(plan, "badge");
    if (const Json *features = json::list(plan, "features")) {
        for (const Json &feature : *features)
            fields.features.append(json::textForm(feature));
    }
    fields.days = json::integer(plan, "days").value_or(0);
    // Without a price before reduction nothing is shown struck through.
    fields.originalPrice = firstTextForm(plan, {"original_price"}, fields.price);
    fields.payablePrice = fields.price;
    return SubscriptionPlan(std::move(fields));
}

} // namespace tessaro
