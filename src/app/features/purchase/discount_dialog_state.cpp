/*
 * Holds one discount code from typing to the dialog's end. setInput() drops the last verdict,
 * checkTask() asks the repository for a new one, and cancel(), proceed() and dismiss() all end in
 * finish(). While a check runs, the busy flag blocks a second check, cancel() and proceed(), but
 * not dismiss().
 */
#include "discount_dialog_state.h"

#include "core/debug/failure_trace.h"
#include "core/repositories/content_repository.h"
#include "core/utils/text_rules.h"
#include "purchase_texts.h"

namespace tessaro {

DiscountDialogState::DiscountDialogState(ContentRepository &repository, QString planId, const QString &planTitle,
                                         QObject *parent)
    : QObject(parent)
    , m_repository(repository)
    , m_planId(std::move(planId))
    , m_title(purchase::kBuyPrefix + planTitle)
{
}

void DiscountDialogState::setInput(const QString &text)
{
    if (text == m_input)
        return;
    m_input = text;
    m_acceptedCode.clear();
    m_message.clear();
    emit changed();
}

bool DiscountDialogState::canCheck() const
{
    return !m_busy && !trimWs(m_input).isEmpty();
}

bool DiscountDialogState::canContinue() const
{
    // Input that trims to nothing may continue without a check, and proceed() then passes an empty
    // code; "AB" must first be accepted.
    return !m_busy && (trimWs(m_input).isEmpty() || !m_acceptedCode.isEmpty());
}

QCoro::Task<void> DiscountDialogState::checkTask()
{
    if (!canCheck() || !m_open)
        co_return;
    // The dialog may be destroyed during the wait, so this pointer is tested before any member is
    // touched.
    QPointer<DiscountDialogState> self(this);
    const QString checked = trimWs(m_input);
    m_busy = true;
    emit changed();
    std::optional<DiscountValidation> answer;
    try {
        QCoro::Task<std::optional<DiscountValidation>> request = m_repository.validateDiscount(checked, m_planId);
        answer = co_await std::move(request);
    } catch (const std::exception &caught) {
        traceFailure(u"purchase", u"check discount", caught);
        // A failed request ends like a refused code: no accepted code, and the same message.
        answer.reset();
    }
    if (!self || !m_open)
        co_return;
    m_busy = false;
    if (trimWs(m_input) != checked) {
        // The user typed on meanwhile: this answer is about a code no longer shown.
        emit changed();
        co_return;
    }
    m_acceptedCode = answer ? answer->code() : QString();
    if (!answer)
        m_message = purchase::kCodeRefused;
    else
        m_message = answer->message().isEmpty() ? purchase::kCodeAccepted : answer->message();
    emit changed();
}

void DiscountDialogState::cancel()
{
    if (m_busy)
        return;
    finish(std::nullopt);
}

void DiscountDialogState::proceed()
{
    if (!canContinue())
        return;
    finish(m_acceptedCode);
}

void DiscountDialogState::dismiss()
{
    finish(std::nullopt);
}

void DiscountDialogState::finish(std::optional<QString> result)
{
    if (!m_open)
        return;
    // Closed before the signals go out, so a handler that calls back into finish() returns at once
    // and the first result stands.
    m_open = false;
    m_result = std::move(result);
    emit changed();
    emit finished();
}

} // namespace tessaro
