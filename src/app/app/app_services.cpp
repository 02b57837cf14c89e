/*
 * Builds the application's services over one repository and one platform registry, then publishes
 * them to a QML engine. attach() hands the engine pointers to this object and its members, and
 * of() and create() look the same object up again from the engine side. The registry is kept by
 * reference, so it must outlive this object. The two download services are built only when first
 * asked for.
 */
#include "app/app_services.h"

#include "core/services/downloads/download_manager_service.h"
#include "core/services/downloads/external_download_service.h"
#include "core/tv/engine_services.h"
#include "core/widgets/network_image/network_image_cache.h"
#include "core/widgets/network_image/network_image_provider.h"
#include "features/home/hero_detail_cache.h"
#include "features/shell/shell_update_services.h"
#include "platform/platform_registry.h"

#include <QJSEngine>
#include <QQmlEngine>

namespace tessaro {

AppServices::AppServices(LumoraRepository &repository, platform::PlatformRegistry &registry, Options options)
    : m_provider(repository)
    , m_registry(registry)
    , m_messageBars(options.messageBars)
    , m_heroCache(std::make_unique<HeroDetailCache>())
    , m_updateServices(ShellUpdateServices::fromRegistry(registry))
    , m_rootNavigator(QStringLiteral("root"), RouteTable::standard())
    , m_contentNavigator(QStringLiteral("content"), RouteTable::standard())
{
    // With the option off, or either service absent, the pointer stays null and imageCache()
    // returns none.
    if (options.imageCache && registry.database && registry.standardFolders)
        m_imageCache = NetworkImageCache::forApplication(registry);
}

AppServices::AppServices(LumoraRepository &repository, platform::PlatformRegistry &registry)
    : AppServices(repository, registry, Options{})
{
}

// Defined here because the header only forward-declares the types its unique_ptr members must
// delete.
AppServices::~AppServices() = default;

void AppServices::attach(QQmlEngine &engine)
{
    setEngineService(engine, this);
    setEngineService(engine, &m_provider);
    setEngineService(engine, &m_messageBars);
    setEngineService(engine, &m_focusTracker);
    setEngineService(engine, m_imageCache.get());
    setEnginePlatform(engine, &m_registry);
    // The engine takes ownership of the provider, while the cache it points to stays owned here
    // and may be null.
    engine.addImageProvider(QString::fromLatin1(NetworkImageProvider::kId), new NetworkImageProvider(m_imageCache.get()));
}

DownloadManagerService *AppServices::downloads()
{
    // The registry is read at this first call, not at construction, so its preferences and folders
    // must be set by then.
    if (!m_downloads)
        m_downloads = std::make_unique<DownloadManagerService>(m_registry.preferences, m_registry.standardFolders);
    return m_downloads.get();
}

ExternalDownloadService *AppServices::externalDownloads()
{
    if (!m_externalDownloads)
        m_externalDownloads = std::make_unique<ExternalDownloadService>(m_registry.urlOpener, m_registry.clipboard);
    return m_externalDownloads.get();
}

AppServices *AppServices::of(const QObject *context)
{
    return engineService<AppServices>(context);
}

AppServices *AppServices::create(QQmlEngine *engine, QJSEngine *)
{
    return engineSingleton<AppServices>(engine);
}

} // namespace tessaro
