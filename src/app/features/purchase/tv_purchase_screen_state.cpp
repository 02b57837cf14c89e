/*
 * Carries a subscription purchase from the plan list to activation. The plans are loaded once;
 * choosing one opens a discount dialog, whose result starts the payment, and a usable payment
 * address starts a timer that keeps asking for the account until its subscription is active. The
 * view learns of new state through the single changed() signal and then rereads the properties.
 * Requests are coroutines that may still be waiting when the page is destroyed, so they hold a
 * QPointer to it and test that before touching its members after a co_await.
 */
#include "tv_purchase_screen_state.h"

#include "app/app_services.h"
#include "app/navigation/route_table.h"
#include "core/debug/failure_trace.h"
#include "core/models/account/subscription_start_result.h"
#include "core/repositories/content_repository.h"
#include "core/repositories/lumora_repository.h"
#include "core/widgets/qr_code/qr_matrix.h"
#include "discount_dialog_state.h"
#include "plan_card_face.h"
#include "purchase_texts.h"

#include <stdexcept>

namespace tessaro {

TvPurchaseScreenState::TvPurchaseScreenState(QObject *parent)
    : ScreenState(parent)
{
    m_activationTimer.setInterval(kPollMs);
    connect(&m_activationTimer, &QTimer::timeout, this, &TvPurchaseScreenState::pollTick);
}

TvPurchaseScreenState::~TvPurchaseScreenState()
{
    // Runs while the page's members are still whole; the dialog itself is a child, which QObject's
    // destructor deletes afterwards.
    if (m_dialog)
        m_dialog->dismiss();
}

QVariantList TvPurchaseScreenState::plans() const
{
    QVariantList cards;
    for (const SubscriptionPlan &plan : planList())
        cards.append(PlanCardFace::of(plan).toMap());
    return cards;
}

const QList<SubscriptionPlan> &TvPurchaseScreenState::planList() const
{
    // The method returns a reference, so it needs a list that outlives the call while no plans are
    // stored.
    static const QList<SubscriptionPlan> none;
    return m_plans ? *m_plans : none;
}

bool TvPurchaseScreenState::statusIsGood() const
{
    // The page's own failure texts hold no such word; a service text might ("غیرفعال" does).
    return status().contains(purchase::kActiveWord);
}

void TvPurchaseScreenState::start()
{
    if (m_started)
        return;
    // Set before the request goes out, so a second start() during the load sends nothing.
    m_started = true;
    load();
}

QCoro::Task<void> TvPurchaseScreenState::load()
{
    QPointer<TvPurchaseScreenState> self(this);
    QList<SubscriptionPlan> answer;
    try {
        // repository() is called inside the try because it can throw as well; that is handled like
        // a failed request.
        QCoro::Task<QList<SubscriptionPlan>> request = repository()->subscriptionPlans();
        answer = co_await std::move(request);
    } catch (const std::exception &caught) {
        traceFailure(u"purchase", u"load plans", caught);
        // A reply of the wrong shape shows as no plans.
        answer.clear();
    }
    if (!self)
        co_return;
    // Even an empty list ends the loading state, since loading() tests only whether m_plans holds
    // a value.
    m_plans = std::move(answer);
    emit changed();
}

void TvPurchaseScreenState::selectPlan(int index)
{
    // With three plans 0 to 2 pass; before the plans arrive the list is empty and every index is
    // refused.
    if (index < 0 || index >= planList().size())
        return;
    openDiscountDialog(planList().at(index));
}

void TvPurchaseScreenState::openDiscountDialog(const SubscriptionPlan &plan)
{
    if (m_dialog)
        m_dialog->dismiss();
    ContentRepository *titles = nullptr;
    try {
        titles = repository();
    } catch (const std::logic_error &) {
        return;
    }
    // A copy, because the payment starts only after the dialog ends and the reference points into
    // m_plans.
    m_dialogPlan = plan;
    auto *dialog = new DiscountDialogState(*titles, plan.id(), plan.title(), this);
    m_dialog = dialog;
    // Queued: the dialog's own view may still be reading it when it ends.
    connect(dialog, &DiscountDialogState::finished, this, &TvPurchaseScreenState::discountDialogEnded,
            Qt::QueuedConnection);
    emit changed();
    const QVariantMap arguments{{QStringLiteral("dialogState"), QVariant::fromValue<QObject *>(dialog)}};
    // Without a window to show it in the dialog stays open for whoever drives the state (a test).
    if (services())
        services()->rootNavigator()->showDialog(QString::fromLatin1(routes::kDiscountDialog), arguments);
}

void TvPurchaseScreenState::discountDialogEnded()
{
    // Taken from sender() and not from m_dialog: the call is queued, so a newer dialog may already
    // be tracked. Then only the older one is deleted and the newer one stays.
    auto *dialog = qobject_cast<DiscountDialogState *>(sender());
    if (!dialog)
        return;
    const std::optional<QString> code = dialog->result();
    if (dialog == m_dialog)
        m_dialog.clear();
    dialog->deleteLater();
    emit changed();
    // Tests whether there is a result, not whether it has text: an empty code still starts the
    // payment, no result just closes the dialog.
    if (code)
        startPayment(m_dialogPlan, *code);
}

// Plan and code are taken by value, so the suspended coroutine keeps its own copies even if
// m_dialogPlan is replaced meanwhile.
QCoro::Task<void> TvPurchaseScreenState::startPayment(SubscriptionPlan plan, QString discountCode)
{
    QPointer<TvPurchaseScreenState> self(this);
    m_status.reset();
    emit changed();
    std::optional<SubscriptionStartResult> result;
    // Keeps a thrown error apart from an answer without a usable address: the first shows
    // kConnectionError, the second kStartFailed. The status is set only after the check that the
    // page still exists.
    bool broken = false;
    try {
        QCoro::Task<std::optional<SubscriptionStartResult>> request =
            repository()->startSubscription(plan.id(), discountCode, SubscriptionStartResult::paymentGateway());
        result = co_await std::move(request);
    } catch (const std::exception &caught) {
        traceFailure(u"purchase", u"start payment", caught);
        broken = true;
    }
    if (!self)
        co_return;
    if (broken) {
        m_status = purchase::kConnectionError;
        emit changed();
        co_return;
    }
    // An address no QR code can hold cannot be paid from here either.
    if (!result || result->redirectUrl().isEmpty() || QrMatrix::encode(result->redirectUrl()).isEmpty()) {
        m_status = purchase::kStartFailed;
        emit changed();
        co_return;
    }
    m_paymentUrl = result->redirectUrl();
    // Restarting gives the new payment a full interval: at 5000 ms the first account request
    // leaves after five seconds.
    m_activationTimer.stop();
    m_activationTimer.start();
    emit changed();
}

void TvPurchaseScreenState::back()
{
    // Stopping the timer does not recall a request already sent; if that one answers active, the
    // activated status still appears.
    stopPolling();
    m_paymentUrl.reset();
    emit changed();
}

void TvPurchaseScreenState::stopPolling()
{
    m_activationTimer.stop();
}

void TvPurchaseScreenState::pollTick()
{
    ContentRepository *titles = nullptr;
    try {
        titles = repository();
    } catch (const std::logic_error &) {
        // Only this tick is skipped; the timer keeps running and the next tick tries again.
        return;
    }
    pollOnce(QPointer<TvPurchaseScreenState>(this), titles);
}

// Static, with the page passed as a guarded pointer, so nothing is reached through a dead page
// after the wait. Ticks do not wait for each other: with 5000 ms between them, a reply that takes
// 12 seconds overlaps the two requests sent after it.
QCoro::Task<void> TvPurchaseScreenState::pollOnce(QPointer<TvPurchaseScreenState> self, ContentRepository *repository)
{
    bool active = false;
    try {
        QCoro::Task<AccountInfo> request = repository->account(true);
        active = (co_await std::move(request)).subscriptionActive();
    } catch (const std::exception &caught) {
        traceFailure(u"purchase", u"poll activation", caught);
        // The next tick asks again.
        co_return;
    }
    if (!self || !active)
        co_return;
    // Polling stops before changed() goes out, so a view reading the properties then sees polling
    // false and no payment address.
    self->stopPolling();
    self->m_paymentUrl.reset();
    self->m_status = purchase::kActivated;
    emit self->changed();
}

} // namespace tessaro
