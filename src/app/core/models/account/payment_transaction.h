#pragma once

#include <QMetaType>
#include <QString>

namespace tessaro {

// One row of the payment history.
class PaymentTransaction {
    Q_GADGET
    Q_PROPERTY(QString orderLabel READ orderLabel CONSTANT)
    Q_PROPERTY(qint64 amount READ amount CONSTANT)
    Q_PROPERTY(QString date READ date CONSTANT)
    Q_PROPERTY(QString statusLabel READ statusLabel CONSTANT)

public:
    PaymentTransaction() = default;
    PaymentTransaction(QString orderLabel, qint64 amount, QString date, QString statusLabel)
        : m_orderLabel(std::move(orderLabel))
        , m_amount(amount)
        , m_date(std::move(date))
        , m_statusLabel(std::move(statusLabel))
    {
    }

    // The order's label; "#" and the id when the service gives none.
    [[nodiscard]] const QString &orderLabel() const { return m_orderLabel; }
    // The amount paid, as the service sends it.
    [[nodiscard]] qint64 amount() const { return m_amount; }
    // As the service writes it.
    [[nodiscard]] const QString &date() const { return m_date; }
    [[nodiscard]] const QString &statusLabel() const { return m_statusLabel; }

    friend bool operator==(const PaymentTransaction &, const PaymentTransaction &) = default;

private:
    QString m_orderLabel;
    qint64 m_amount = 0;
    QString m_date;
    QString m_statusLabel;
};

} // namespace tessaro

Q_DECLARE_METATYPE(tessaro::PaymentTransaction)
