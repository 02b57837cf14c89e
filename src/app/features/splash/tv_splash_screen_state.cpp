#include "tv_splash_screen_state.h"

#include "app/app_services.h"
#include "app/navigation/route_table.h"
#include "core/debug/failure_trace.h"
#include "core/repositories/lumora_repository.h"
#include "platform/platform_registry.h"
#include "splash_texts.h"

#include <QTimer>

#include <stdexcept>

namespace tessaro {

namespace {

QString packageVersion(const AppServices *services)
{
    if (!services || !services->platform().packageInformation)
        throw std::runtime_error("no package information is installed");
    return services->platform().packageInformation->info().version;
}

} // namespace

TvSplashScreenState::TvSplashScreenState(QObject *parent)
    : ScreenState(parent)
{
}

void TvSplashScreenState::componentComplete()
{
    bootstrap();
}

void TvSplashScreenState::retry()
{
    bootstrap();
}

void TvSplashScreenState::handOver()
{
    const QString route = QString::fromLatin1(routes::kShell);
    emit finished(route);
    // Last: replacing the routes removes the splash and this state with it.
    if (services())
        services()->rootNavigator()->replaceAll(route);
}

QCoro::Task<void> TvSplashScreenState::bootstrap()
{
    const QPointer<TvSplashScreenState> self(this);
    m_error.reset();
    m_status = splash::kPreparing;
    emit changed();
    try {
        m_version = splash::kVersionPrefix + packageVersion(services());
        emit changed();
        LumoraRepository &repository = services()->repository();
        m_status = splash::kLoadingHome;
        emit changed();
        // Only fills the repository's cache: a page that cannot be loaded is the home tab's to report.
        co_await repository.homePage();
        // A page the repository holds already answers at once, while the root may still be pushing
        // the splash: the hand-over waits for the event loop.
        if (self)
            QTimer::singleShot(0, self, [self] { self->handOver(); });
        co_return;
    } catch (const std::exception &caught) {
        traceFailure(u"splash", u"start", caught);
    }
    // The status line keeps the step the error came at.
    if (self) {
        m_error = splash::kConnectionError;
        emit changed();
    }
}

} // namespace tessaro
