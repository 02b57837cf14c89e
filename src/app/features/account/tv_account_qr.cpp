// The account tab's QR login: the code request, the 3-second tick and its polls, the back button and
// what the QR view shows.
#include "tv_account_screen_state.h"

#include "account_texts.h"
#include "app/app_services.h"
#include "core/debug/failure_trace.h"
#include "core/repositories/content_repository.h"

#include <limits>

namespace tessaro {

QString TvAccountScreenState::qrData() const
{
    if (!m_qrSession)
        return {};
    return m_qrSession->approveUrl().isEmpty() ? m_qrSession->code() : m_qrSession->approveUrl();
}

QString TvAccountScreenState::qrAddress() const
{
    return m_qrSession ? m_qrSession->approveUrl() : account::kNoValue;
}

QString TvAccountScreenState::qrCode() const
{
    return m_qrSession ? m_qrSession->code() : account::kNoValue;
}

QString TvAccountScreenState::countdownText() const
{
    return qrData().isEmpty() ? account::kFetchingQr : account::expiresIn(m_remainingSeconds);
}

QString TvAccountScreenState::qrStatus() const
{
    if (!m_message.isEmpty())
        return m_message;
    return m_qrSession ? account::kWaitingApproval : account::kFetching;
}

void TvAccountScreenState::startQrLogin()
{
    startQrTask();
}

void TvAccountScreenState::stopQrTimer()
{
    m_qrTimer.stop();
}

QCoro::Task<void> TvAccountScreenState::startQrTask()
{
    QPointer<TvAccountScreenState> self(this);
    // A session already shown stays until a new one arrives.
    m_qrMode = true;
    m_busy = true;
    m_message.clear();
    emit changed();
    std::optional<QrLoginSession> session;
    bool failed = false;
    try {
        QCoro::Task<std::optional<QrLoginSession>> request = repository()->createQrLogin();
        session = co_await std::move(request);
    } catch (const std::exception &caught) {
        traceFailure(u"account", u"create qr", caught);
        failed = true;
    }
    if (!self)
        co_return;
    m_busy = false;
    if (failed) {
        m_message = account::kQrCreateError;
    } else if (!session) {
        m_message = account::kNoLoginCode;
    } else {
        m_qrSession = std::move(session);
        m_remainingSeconds = m_qrSession->expiresInSeconds();
        m_qrTimer.start();
    }
    emit changed();
}

void TvAccountScreenState::qrTick()
{
    if (!m_qrSession) {
        stopQrTimer();
        emit changed();
        return;
    }
    // A lifetime far below zero still counts down without wrapping around.
    constexpr qint64 floor = std::numeric_limits<qint64>::min() + kQrTickSeconds;
    m_remainingSeconds = m_remainingSeconds > floor ? m_remainingSeconds - kQrTickSeconds
                                                    : std::numeric_limits<qint64>::min();
    if (m_remainingSeconds <= 0) {
        stopQrTimer();
        m_qrSession.reset();
        m_message = account::kCodeExpired;
        emit changed();
        return;
    }
    emit changed();
    // Not awaited: the next tick polls on time whatever this one's poll is doing.
    pollQr(this, repository(), services(), m_qrSession->token());
}

QCoro::Task<void> TvAccountScreenState::pollQr(QPointer<TvAccountScreenState> self, ContentRepository *repository,
                                               QPointer<AppServices> root, QString token)
{
    std::optional<AuthResult> answer;
    try {
        QCoro::Task<std::optional<AuthResult>> request = repository->pollQrLogin(std::move(token));
        answer = co_await std::move(request);
    } catch (const std::exception &caught) {
        traceFailure(u"account", u"poll qr", caught);
        // An unreadable or broken check: the next tick asks again.
        co_return;
    }
    if (!answer)
        co_return;
    if (!self) {
        if (answer->success())
            reportToShell(root);
        co_return;
    }
    self->stopQrTimer();
    if (answer->success()) {
        self->m_qrSession.reset();
        self->m_qrMode = false;
        self->applyLogin(*answer);
        co_return;
    }
    // The session stays, so the code and the last countdown stay on screen.
    self->m_message = answer->message() && !answer->message()->isEmpty() ? *answer->message()
                                                                         : account::kEasyLoginFailed;
    emit self->changed();
}

void TvAccountScreenState::qrBack()
{
    stopQrTimer();
    m_qrMode = false;
    m_qrSession.reset();
    emit changed();
}

} // namespace tessaro
