#pragma once

#include "app/app_services.h"
#include "app/navigation/shell_host.h"
#include "core/api/api_client.h"
#include "core/api/auth_storage.h"
#include "core/repositories/lumora_repository.h"
#include "platform/platform_registry.h"
#include "support/fakes/fake_platform.h"

#include <QQmlEngine>
#include <QTemporaryDir>
#include <QString>

#include <functional>
#include <memory>

namespace tessaro::testing {

// A composition root of its own for one test: in-memory platform services, a repository against the
// service at `baseUrl`, and the root over them. Nothing outlives it, so no test sees another's state.
class TestServices {
public:
    explicit TestServices(const QString &baseUrl, AppServices::Options options = noImageCache())
        : folders(dir.path())
        , auth(store)
        , api(auth, baseUrl)
        , repository(api, auth, preferences)
    {
        registry.secureStore = &store;
        registry.preferences = &preferences;
        registry.packageInformation = &package;
        registry.fileOpener = &opener;
        registry.urlOpener = &urlOpener;
        registry.clipboard = &clipboard;
        registry.standardFolders = &folders;
        registry.wakeLock = &wakeLock;
        services = std::make_unique<AppServices>(repository, registry, options);
    }

    static AppServices::Options noImageCache()
    {
        AppServices::Options options;
        options.imageCache = false;
        return options;
    }

    AppServices &root() { return *services; }
    void attach(QQmlEngine &engine) { services->attach(engine); }

    QTemporaryDir dir;
    fakes::InMemorySecureStore store;
    fakes::InMemoryPreferences preferences;
    fakes::FixedPackageInformation package;
    fakes::RecordingFileOpener opener;
    fakes::RecordingUrlOpener urlOpener;
    fakes::InMemoryClipboard clipboard;
    fakes::FolderTree folders;
    fakes::RecordingWakeLock wakeLock;
    platform::PlatformRegistry registry;
    AuthStorage auth;
    ApiClient api;
    LumoraRepository repository;
    std::unique_ptr<AppServices> services;
};

// A shell that only records what a tab hands it; overlay pages go on the root's content navigator.
class RecordingShell final : public ShellHost {
public:
    explicit RecordingShell(AppServices &services)
        : m_services(services)
    {
        services.setShell(this);
    }
    ~RecordingShell() override
    {
        if (m_services.shell() == this)
            m_services.setShell(nullptr);
    }

    void openMenuFromContent() override { ++menuRequests; }
    void pushContentPage(const QString &route, const QVariantMap &arguments, const QVariant &key) override
    {
        lastRoute = route;
        lastKey = key;
        m_services.contentNavigator()->push(route, arguments);
    }

    void reportLoginChange(bool loggedIn) override
    {
        loginReports.append(loggedIn);
        if (onLoginReport)
            onLoginReport(loggedIn);
    }

    int menuRequests = 0;
    QList<bool> loginReports;
    QString lastRoute;
    QVariant lastKey = QStringLiteral("none");
    // What the shell does with a report besides recording it.
    std::function<void(bool)> onLoginReport;

private:
    AppServices &m_services;
};

} // namespace tessaro::testing
