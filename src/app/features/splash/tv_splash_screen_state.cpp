#include "tv_splash_screen_state.h"

#include "app/app_frame.h"
#include "app/platform_services.h"
#include "app/repository_provider.h"
#include "core/repositories/lumora_repository.h"
#include "platform/platform_registry.h"

#include <stdexcept>

namespace tessaro {

namespace {

QString packageVersion()
{
    if (!PlatformServices::installed() || !PlatformServices::registry().packageInformation)
        throw std::runtime_error("no package information is installed");
    return PlatformServices::registry().packageInformation->info().version;
}

} // namespace

TvSplashScreenState::TvSplashScreenState(QObject *parent)
    : QObject(parent)
{
}

void TvSplashScreenState::componentComplete()
{
    bootstrap();
}

void TvSplashScreenState::setRepositoryProvider(RepositoryProvider *provider)
{
    if (provider == m_provider)
        return;
    m_provider = provider;
    emit repositoryProviderChanged();
}

void TvSplashScreenState::retry()
{
    bootstrap();
}

QCoro::Task<void> TvSplashScreenState::bootstrap()
{
    const QPointer<TvSplashScreenState> self(this);
    m_error.reset();
    m_status = kPreparing.toString();
    emit changed();
    try {
        m_version = kVersionPrefix.toString() + packageVersion();
        emit changed();
        if (!m_provider)
            throw std::runtime_error("no repository provider above the splash screen");
        LumoraRepository &repository = m_provider->repository();
        m_status = kLoadingHome.toString();
        emit changed();
        // Only fills the repository's cache: a page that cannot be loaded is the home tab's to report.
        co_await repository.homePage();
        if (self)
            emit finished(QString::fromLatin1(AppFrame::kShellRoute));
        co_return;
    } catch (...) {
    }
    // The status line keeps the step the error came at.
    if (self) {
        m_error = kConnectionError.toString();
        emit changed();
    }
}

} // namespace tessaro
