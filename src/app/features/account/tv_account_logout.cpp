#include "tv_account_screen_state.h"

#include "app/app_services.h"
#include "app/navigation/shell_host.h"
#include "core/debug/failure_trace.h"
#include "core/repositories/content_repository.h"

namespace tessaro {

void TvAccountScreenState::logout()
{
    logoutTask();
}

QCoro::Task<void> TvAccountScreenState::logoutTask()
{
    QPointer<TvAccountScreenState> self(this);
    QPointer<AppServices> root(services());
    try {
        QCoro::Task<void> request = repository()->logout();
        co_await std::move(request);
    } catch (const std::exception &caught) {
        traceFailure(u"account", u"logout", caught);
        // A refused request or a store that failed to forget: the session here ends all the same.
    }
    // The shell's flag goes false even when this page went away meanwhile: with it left true, the
    // next account tab would ask for an account that no session can give.
    reportToShell(root, false);
    if (!self)
        co_return;
    m_account.reset();
    m_loadingAccount = false;
    m_username.clear();
    m_password.clear();
    emit inputsChanged();
    emit changed();
}

} // namespace tessaro
