#pragma once

#include "app/navigation/navigator.h"
#include "app/repository_provider.h"
#include "core/tv/content_focus_tracker.h"
#include "core/widgets/message_bar/message_bars.h"

#include <QObject>
#include <QPointer>
#include <qqmlregistration.h>

#include <memory>

class QQmlEngine;
class QJSEngine;

namespace tessaro {

namespace platform {
class PlatformRegistry;
}

class DownloadManagerService;
class ExternalDownloadService;
class HeroDetailCache;
class LumoraRepository;
class NetworkImageCache;
class ShellHost;
struct ShellUpdateServices;

// The composition root: the one object that owns the application's services and hands them to every
// screen. The root view builds it once; a test builds its own with fakes, so nothing carries over from
// one test to the next. QML sees the root of its engine as AppServices.
class AppServices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(tessaro::RepositoryProvider *repositoryProvider READ repositoryProvider CONSTANT)
    // Full-screen routes and the dialogs above them.
    Q_PROPERTY(tessaro::Navigator *rootNavigator READ rootNavigator CONSTANT)
    // The shell's pages beside its rail.
    Q_PROPERTY(tessaro::Navigator *contentNavigator READ contentNavigator CONSTANT)
    Q_PROPERTY(tessaro::MessageBars *messageBars READ messageBars CONSTANT)
    Q_PROPERTY(tessaro::ContentFocusTracker *focusTracker READ focusTracker CONSTANT)

public:
    static constexpr auto kEngineKey = "tessaro.appServices";

    struct Options {
        MessageBarDurations messageBars;
        // Builds the on-disk image cache from the registry's database and folders.
        bool imageCache = true;
    };

    AppServices(LumoraRepository &repository, platform::PlatformRegistry &registry, Options options);
    AppServices(LumoraRepository &repository, platform::PlatformRegistry &registry);
    ~AppServices() override;

    // Puts the services into `engine`: its singletons, its image provider. Call before loading views.
    void attach(QQmlEngine &engine);
    // The root of the engine that made `context`, or none.
    [[nodiscard]] static AppServices *of(const QObject *context);
    static AppServices *create(QQmlEngine *engine, QJSEngine *);

    [[nodiscard]] RepositoryProvider *repositoryProvider() { return &m_provider; }
    [[nodiscard]] LumoraRepository &repository() const { return m_provider.repository(); }
    [[nodiscard]] platform::PlatformRegistry &platform() const { return m_registry; }
    [[nodiscard]] MessageBars *messageBars() { return &m_messageBars; }
    [[nodiscard]] ContentFocusTracker *focusTracker() { return &m_focusTracker; }
    // None when the registry lacks a database or the standard folders.
    [[nodiscard]] NetworkImageCache *imageCache() const { return m_imageCache.get(); }
    [[nodiscard]] HeroDetailCache &heroCache() const { return *m_heroCache; }
    // The shell's own session store, REST client and self-update service; none when the registry
    // lacks a service they need.
    [[nodiscard]] std::shared_ptr<ShellUpdateServices> updateServices() const { return m_updateServices; }
    [[nodiscard]] Navigator *rootNavigator() { return &m_rootNavigator; }
    [[nodiscard]] Navigator *contentNavigator() { return &m_contentNavigator; }

    // The client's own downloads and the hand-off of links to other programs, made at first use and kept
    // for the rest of the process: transfers run on when the page that started them is gone.
    [[nodiscard]] DownloadManagerService *downloads();
    [[nodiscard]] ExternalDownloadService *externalDownloads();

    // The shell while it is shown: what its tabs hand the menu and their pages to; none before.
    [[nodiscard]] ShellHost *shell() const { return m_shell; }
    void setShell(ShellHost *shell) { m_shell = shell; }

private:
    RepositoryProvider m_provider;
    platform::PlatformRegistry &m_registry;
    MessageBars m_messageBars;
    ContentFocusTracker m_focusTracker;
    std::unique_ptr<NetworkImageCache> m_imageCache;
    std::unique_ptr<HeroDetailCache> m_heroCache;
    std::shared_ptr<ShellUpdateServices> m_updateServices;
    Navigator m_rootNavigator;
    Navigator m_contentNavigator;
    ShellHost *m_shell = nullptr;
    std::unique_ptr<DownloadManagerService> m_downloads;
    std::unique_ptr<ExternalDownloadService> m_externalDownloads;
};

} // namespace tessaro
