#pragma once

#include "app/screen_state.h"
#include "core/models/account/subscription_plan.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <qqmlregistration.h>

#include <optional>

namespace tessaro {

class ContentRepository;
class DiscountDialogState;

// The subscription purchase page: the plans, fetched once; a plan's discount dialog; the start of its
// payment; the payment page's address shown as a QR code while the account is asked every 5 seconds
// whether the subscription has turned active. The poll ends on activation, on back, before a new one
// and with the page.
class TvPurchaseScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    // The plans have not arrived yet.
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // One map per plan card (PlanCardFace), in the service's order.
    Q_PROPERTY(QVariantList plans READ plans NOTIFY changed)
    // While not empty the payment view shows instead of the plans.
    Q_PROPERTY(QString paymentUrl READ paymentUrl NOTIFY changed)
    // Empty for none.
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(bool statusIsGood READ statusIsGood NOTIFY changed)
    Q_PROPERTY(bool polling READ polling NOTIFY changed)
    // The discount dialog shown, or null.
    Q_PROPERTY(tessaro::DiscountDialogState *discountDialog READ discountDialog NOTIFY changed)

public:
    static constexpr int kPollMs = 5000;

    explicit TvPurchaseScreenState(QObject *parent = nullptr);
    ~TvPurchaseScreenState() override;

    // Tests poll faster.
    void setPollIntervalMs(int ms) { m_activationTimer.setInterval(ms); }

    [[nodiscard]] bool loading() const { return !m_plans.has_value(); }
    [[nodiscard]] QVariantList plans() const;
    [[nodiscard]] const QList<SubscriptionPlan> &planList() const;
    [[nodiscard]] QString paymentUrl() const { return m_paymentUrl.value_or(QString()); }
    [[nodiscard]] QString status() const { return m_status.value_or(QString()); }
    [[nodiscard]] bool statusIsGood() const;
    [[nodiscard]] bool polling() const { return m_activationTimer.isActive(); }
    [[nodiscard]] DiscountDialogState *discountDialog() const { return m_dialog.data(); }

    // Fetches the plans, once.
    Q_INVOKABLE void start();
    QCoro::Task<void> load();
    // A plan card's selection: the discount dialog, then the start of the payment with its code.
    Q_INVOKABLE void selectPlan(int index);
    // The payment view's back button: the plans again, the status as it was.
    Q_INVOKABLE void back();
    QCoro::Task<void> startPayment(SubscriptionPlan plan, QString discountCode);
    // One tick of the activation poll: sends one account request it does not wait for.
    void pollTick();

signals:
    void changed();

private:
    void openDiscountDialog(const SubscriptionPlan &plan);
    void discountDialogEnded();
    void stopPolling();
    static QCoro::Task<void> pollOnce(QPointer<TvPurchaseScreenState> self, ContentRepository *repository);

    bool m_started = false;
    std::optional<QList<SubscriptionPlan>> m_plans;
    std::optional<QString> m_paymentUrl;
    std::optional<QString> m_status;
    QTimer m_activationTimer;
    QPointer<DiscountDialogState> m_dialog;
    SubscriptionPlan m_dialogPlan;
};

} // namespace tessaro
