#pragma once

#include "core/models/account/subscription_plan.h"

#include <QString>
#include <QVariantMap>

namespace tessaro {

// What a plan card shows, decided once: an empty badge or struck price means none is drawn.
struct PlanCardFace {
    QString title;
    QString badge;
    QString price;
    QString currency;
    // The price before discount, only when it is set and differs from the price paid.
    QString struckPrice;
    QString duration;
    // The first three features joined; empty without features.
    QString features;

    [[nodiscard]] static PlanCardFace of(const SubscriptionPlan &plan);
    [[nodiscard]] QVariantMap toMap() const;
};

} // namespace tessaro
