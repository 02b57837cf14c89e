#pragma once

#include "core/models/catalog/nullable_value.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace tessaro {

// One subscription plan on sale.
class SubscriptionPlan {
    Q_GADGET
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString price READ price CONSTANT)
    Q_PROPERTY(QString currency READ currency CONSTANT)
    Q_PROPERTY(QVariant badge READ badgeValue CONSTANT)
    Q_PROPERTY(QStringList features READ features CONSTANT)
    Q_PROPERTY(qint64 days READ days CONSTANT)
    Q_PROPERTY(QString originalPrice READ originalPrice CONSTANT)
    Q_PROPERTY(QString payablePrice READ payablePrice CONSTANT)

public:
    // The currency of a plan the service names none for.
    [[nodiscard]] static QString defaultCurrency() { return QStringLiteral("تومان"); }

    struct Fields {
        QString id; // in its text form; sent back by the discount check and the purchase start
        QString title;
        QString price; // what is paid, as text
        QString currency = defaultCurrency();
        std::optional<QString> badge; // never an empty text
        QStringList features;
        qint64 days = 0;
        QString originalPrice; // before reduction; the price when the service gives none
        QString payablePrice;  // always the price

        friend bool operator==(const Fields &, const Fields &) = default;
    };

    SubscriptionPlan() = default;
    explicit SubscriptionPlan(Fields fields)
        : m(std::move(fields))
    {
    }

    [[nodiscard]] const Fields &fields() const { return m; }

    [[nodiscard]] const QString &id() const { return m.id; }
    [[nodiscard]] const QString &title() const { return m.title; }
    [[nodiscard]] const QString &price() const { return m.price; }
    [[nodiscard]] const QString &currency() const { return m.currency; }
    [[nodiscard]] const std::optional<QString> &badge() const { return m.badge; }
    [[nodiscard]] const QStringList &features() const { return m.features; }
    [[nodiscard]] qint64 days() const { return m.days; }
    [[nodiscard]] const QString &originalPrice() const { return m.originalPrice; }
    [[nodiscard]] const QString &payablePrice() const { return m.payablePrice; }

    friend bool operator==(const SubscriptionPlan &, const SubscriptionPlan &) = default;

private:
    [[nodiscard]] QVariant badgeValue() const { return nullableValue(m.badge); }

    Fields m;
};

} // namespace tessaro

Q_DECLARE_METATYPE(tessaro::SubscriptionPlan)
