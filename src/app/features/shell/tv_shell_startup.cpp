// The shell's work after its first frame: the update check and the session restore.
#include "tv_shell_state.h"

#include "core/debug/failure_trace.h"
#include "core/repositories/content_repository.h"
#include "shell_update_services.h"

namespace tessaro {

QCoro::Task<void> TvShellState::checkUpdate(QPointer<TvShellState> shell, std::shared_ptr<ShellUpdateServices> services)
{
    if (!services)
        co_return;
    std::optional<AppUpdateInfo> offer;
    try {
        auto check = services->updates.checkUpdate();
        offer = co_await std::move(check);
    } catch (const std::exception &caught) {
        traceFailure(u"shell", u"update check", caught);
        co_return;
    }
    if (offer && shell)
        shell->showUpdateDialog(*offer);
}

QCoro::Task<void> TvShellState::restoreSession(QPointer<TvShellState> shell, ContentRepository *repository)
{
    std::optional<bool> loggedIn;
    if (repository) {
        try {
            auto account = repository->account();
            loggedIn = (co_await std::move(account)).loggedIn();
        } catch (const std::exception &caught) {
            traceFailure(u"shell", u"session restore", caught);
            // A failed lookup leaves the flag as it was; the account tab still leaves its waiting view.
        }
    }
    if (!shell)
        co_return;
    if (loggedIn)
        shell->setLoggedIn(*loggedIn);
    shell->setCheckingSession(false);
}

} // namespace tessaro
