#pragma once

#include <QMetaType>
#include <QString>

namespace tessaro {

// A started plan purchase: the address of its payment page. An empty address means the purchase
// cannot go on here (the service refused with a reason, or wants a messenger link first); callers
// treat it like no result.
class SubscriptionStartResult {
    Q_GADGET
    Q_PROPERTY(QString redirectUrl READ redirectUrl CONSTANT)

public:
    // The payment gateway the purchase page pays through, as the service names it.
    [[nodiscard]] static QString paymentGateway() { return QStringLiteral("zarinpal"); }

    SubscriptionStartResult() = default;
    explicit SubscriptionStartResult(QString redirectUrl)
        : m_redirectUrl(std::move(redirectUrl))
    {
    }

    [[nodiscard]] const QString &redirectUrl() const { return m_redirectUrl; }

    friend bool operator==(const SubscriptionStartResult &, const SubscriptionStartResult &) = default;

private:
    QString m_redirectUrl;
};

} // namespace tessaro

Q_DECLARE_METATYPE(tessaro::SubscriptionStartResult)
