/*
 * Builds a benchmark client in member order: storage, API, repository, then services, which are
 * attached to the engine with the module's import path.
 */
#include "bench_client.h"

#include "app/app_services.h"
#include "app/zelvano_desktop_app.h"

#include <QQmlEngine>
#include <QString>

void qml_register_types_Tessaro();

namespace tessaro::bench {

namespace {

AppServices *makeBenchServices(LumoraRepository &repository, platform::PlatformRegistry &registry)
{
    // Types and frame setup come first, because this runs inside the constructor's initialiser
    // list, before any services exist.
    qml_register_types_Tessaro();
    ZelvanoDesktopApp::applyFrame();
    AppServices::Options options;
    options.imageCache = false;
    return new AppServices(repository, registry, options);
}

} // namespace

BenchClient::BenchClient(const QString &baseUrl, QQmlEngine &engine)
    : m_auth(m_store)
    , m_api(m_auth, baseUrl)
    , m_repository(m_api, m_auth)
    , m_services(makeBenchServices(m_repository, m_registry))
{
    m_services->attach(engine);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

} // namespace tessaro::bench
