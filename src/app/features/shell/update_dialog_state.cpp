/*
 * Builds the update dialog's texts and runs its installer download. download() starts the
 * coroutine run(), which feeds reportProgress and ends with the installer opened or with fail().
 * The single signal changed covers progress, busy state and error alike.
 */
#include "update_dialog_state.h"

#include "core/debug/failure_trace.h"
#include "shell_texts.h"
#include "shell_update_services.h"

#include <algorithm>
#include <cmath>

namespace tessaro {

UpdateDialogState::UpdateDialogState(AppUpdateInfo offer, std::shared_ptr<ShellUpdateServices> services, QObject *parent)
    : QObject(parent)
    , m_offer(std::move(offer))
    , m_services(std::move(services))
{
}

QString UpdateDialogState::title() const
{
    return m_offer.mandatory ? shell::kUpdateRequired : shell::kUpdateReady;
}

QString UpdateDialogState::bodyText(const AppUpdateInfo &offer)
{
    QString text = shell::kNewVersionPrefix + offer.versionName + shell::kReadyToInstallSuffix;
    // A size of 48.6 is shown as 49. NaN and infinity are left out, since llround has no defined
    // result for them.
    if (std::isfinite(offer.sizeMb) && offer.sizeMb > 0)
        text += QStringLiteral(" (") + QString::number(std::llround(offer.sizeMb)) + shell::kMegabytesSuffix;
    return text;
}

QString UpdateDialogState::percentText() const
{
    return QString::number(std::lround(m_progress * 100)) + shell::kPercentSign;
}

void UpdateDialogState::download()
{
    if (m_downloading || !m_services)
        return;
    // Set before run, which may fail before it returns here; setting it afterwards would undo the
    // reset in fail().
    m_downloading = true;
    m_error.clear();
    emit changed();
    run(this, m_services, m_offer.downloadUrl);
}

void UpdateDialogState::reportProgress(qint64 received, qint64 total)
{
    if (total <= 0)
        return;
    // 30 of 120 bytes give 0.25; more bytes than announced stay at 1.
    m_progress = std::clamp(double(received) / double(total), 0.0, 1.0);
    emit changed();
}

// Clearing m_downloading is what lets a further press of the button try again.
void UpdateDialogState::fail()
{
    m_downloading = false;
    m_error = shell::kInstallerFailed;
    emit changed();
}

// Static, with its own copies of everything it needs, because the dialog may be destroyed while
// the download is awaited. The shared pointer keeps the services alive until the end.
QCoro::Task<void> UpdateDialogState::run(QPointer<UpdateDialogState> dialog, std::shared_ptr<ShellUpdateServices> services,
                                         QString url)
{
    bool failed = false;
    try {
        AppUpdateService::Progress progress = [dialog](qint64 received, qint64 total) {
            if (dialog)
                dialog->reportProgress(received, total);
        };
        auto installer = services->updates.downloadInstaller(url, std::move(progress));
        const QString path = co_await std::move(installer);
        services->updates.openInstaller(path);
    } catch (const std::exception &caught) {
        traceFailure(u"update", u"download", caught);
        failed = true;
    }
    if (failed && dialog)
        dialog->fail();
}

} // namespace tessaro
