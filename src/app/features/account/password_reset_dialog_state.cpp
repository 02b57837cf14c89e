/*
 * Leads a password reset through three steps: request a code, confirm it, set the new password.
 * Each submit checks the inputs first, then makes the one repository call that belongs to the
 * current step; success moves on, and a refusal keeps the step and shows a message. The token
 * gained by confirming the code is kept for the last call. The request runs in a static coroutine
 * on copies of the inputs and reaches the dialog again only through a guarded pointer.
 */
#include "password_reset_dialog_state.h"

#include "account_texts.h"
#include "core/debug/failure_trace.h"
#include "core/repositories/content_repository.h"
#include "core/repositories/session_texts.h"
#include "core/utils/text_rules.h"
#include "tv_account_screen_state.h"

namespace tessaro {

using account::ResetStep;

namespace {

using account::shownOr;

} // namespace

// The repository is held by reference and must outlive this object; the page is held weakly and
// may go first.
PasswordResetDialogState::PasswordResetDialogState(ContentRepository &repository, TvAccountScreenState *page,
                                                   QString email, QObject *parent)
    : QObject(parent)
    , m_repository(repository)
    , m_page(page)
{
    m_inputs.email = std::move(email);
}

QString PasswordResetDialogState::title() const
{
    switch (m_step) {
    case ResetStep::Email: return account::kResetTitleEmail;
    case ResetStep::Code: return account::kResetTitleCode;
    case ResetStep::Password: return account::kNewPassword;
    }
    return {};
}

QString PasswordResetDialogState::primaryLabel() const
{
    switch (m_step) {
    case ResetStep::Email: return account::kSendCode;
    case ResetStep::Code: return account::kConfirmCode;
    case ResetStep::Password: return account::kChangePassword;
    }
    return {};
}

QString PasswordResetDialogState::sentTo() const
{
    // Trimmed as in run(), so the line names the same address the request used.
    return account::codeSentTo(trimWs(m_inputs.email));
}

QString PasswordResetDialogState::closeLabel() const
{
    return account::kClose;
}

void PasswordResetDialogState::setEmail(const QString &text)
{
    // Writing the same text emits nothing, which keeps a field bound both ways from echoing its
    // own change.
    if (text == m_inputs.email)
        return;
    m_inputs.email = text;
    emit inputsChanged();
    // sentTo depends on the e-mail but notifies through changed(), so this setter emits both
    // signals while the other inputs need only one.
    emit changed();
}

void PasswordResetDialogState::setCode(const QString &text)
{
    if (text == m_inputs.code)
        return;
    m_inputs.code = text;
    emit inputsChanged();
}

void PasswordResetDialogState::setNewPassword(const QString &text)
{
    if (text == m_inputs.newPassword)
        return;
    m_inputs.newPassword = text;
    emit inputsChanged();
}

void PasswordResetDialogState::setRepeat(const QString &text)
{
    if (text == m_inputs.repeat)
        return;
    m_inputs.repeat = text;
    emit inputsChanged();
}

void PasswordResetDialogState::submit()
{
    submitStep(); // runs on by itself
}

void PasswordResetDialogState::dismiss()
{
    if (!m_open)
        return;
    // deleteLater() leaves the object alive until the event loop runs, so a QPointer alone would
    // still look valid; the flag marks it closed at once. A second call returns above.
    m_open = false;
    deleteLater();
}

bool PasswordResetDialogState::stillOpen(const QPointer<PasswordResetDialogState> &self)
{
    return self && self->m_open;
}

void PasswordResetDialogState::endBusy(const QString &message)
{
    // Callers set a new step or token before calling this, so one changed() announces everything
    // together. An empty message clears the old one.
    m_busy = false;
    m_message = message;
    emit changed();
}

QCoro::Task<void> PasswordResetDialogState::submitStep()
{
    if (!m_open || m_busy)
        co_return;
    // A refused input never reaches the repository and never sets m_busy.
    if (std::optional<QString> refusal = account::resetRefusal(m_step, m_inputs)) {
        m_message = *refusal;
        emit changed();
        co_return;
    }
    // The message stays until the answer.
    m_busy = true;
    emit changed();
    // Step, inputs and token are passed as copies, so typing during the request does not alter
    // what is being sent.
    QCoro::Task<void> running = run(this, &m_repository, m_step, m_inputs, m_resetToken);
    // Nothing may follow this that touches members: a successful last step has dismissed the
    // dialog, and it may be deleted by now.
    co_await std::move(running);
}

QCoro::Task<void> PasswordResetDialogState::run(QPointer<PasswordResetDialogState> self, ContentRepository *repository,
                                                ResetStep step, account::ResetInputs inputs, QString resetToken)
{
    const QString email = trimWs(inputs.email);
    try {
        switch (step) {
        case ResetStep::Email: {
            QCoro::Task<AuthResult> request = repository->requestPasswordCode(email);
            const AuthResult result = co_await std::move(request);
            // Checked after each wait and before any use of self; an answer for a dismissed dialog
            // changes nothing.
            if (!stillOpen(self))
                co_return;
            if (!result.success()) {
                self->endBusy(shownOr(result.message(), texts::kResetCodeRequestFailed.toString()));
                co_return;
            }
            self->m_step = ResetStep::Code;
            self->endBusy({});
            co_return;
        }
        case ResetStep::Code: {
            QCoro::Task<PasswordCodeVerification> request = repository->verifyPasswordCode(trimWs(inputs.code), email);
            const PasswordCodeVerification answer = co_await std::move(request);
            if (!stillOpen(self))
                co_return;
            // The token alone decides: without one the code counts as not accepted, whatever else
            // the answer holds.
            if (answer.resetToken().isEmpty()) {
                self->endBusy(shownOr(answer.message(), texts::kCodeNotAccepted.toString()));
                co_return;
            }
            // Stored for the next submit, which passes it to run() as resetToken.
            self->m_resetToken = answer.resetToken();
            self->m_step = ResetStep::Password;
            self->endBusy({});
            co_return;
        }
        case ResetStep::Password: {
            // Unlike the e-mail and the code, both passwords go out exactly as typed, since white
            // space may belong to them.
            QCoro::Task<AuthResult> request =
                repository->resetPasswordWithCode(email, inputs.newPassword, inputs.repeat, resetToken);
            const AuthResult result = co_await std::move(request);
            if (!stillOpen(self))
                co_return;
            if (!result.success()) {
                self->endBusy(shownOr(result.message(), account::kPasswordChangeFailed));
                co_return;
            }
            // The notice goes to the page because this dialog is about to close; without a page it
            // is skipped.
            if (self->m_page)
                self->m_page->showNotice(account::kPasswordChanged);
            // Emitted while the object is still open. A handler that dismisses it right away
            // leaves the next call nothing to do.
            emit self->finished();
            self->dismiss();
            co_return;
        }
        }
    } catch (const std::exception &caught) {
        traceFailure(u"account", u"reset password", caught);
        // Handled below: a catch block cannot await, and nothing here needs to.
    }
    // After an exception the step and inputs stay as they were, so the same step can be submitted
    // again.
    if (stillOpen(self))
        self->endBusy(account::kConnectionError);
}

} // namespace tessaro
