#pragma once

// The splash screen against the sample service in this process: the real repository and client, the
// application's root view, and in-memory platform services (the video player's controllers play nothing).

#include "app/app_services.h"
#include "core/api/api_client.h"
#include "core/api/auth_storage.h"
#include "core/repositories/lumora_repository.h"
#include "fake_server.h"
#include "fake_video.h"
#include "platform/platform_registry.h"
#include "service_fixture.h"
#include "support/fakes/fake_platform.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace tessaro::testing {

// Package information that can be made unreadable.
class SwitchablePackageInformation final : public platform::PackageInformation {
public:
    bool broken = false;
    [[nodiscard]] platform::PackageInfo info() const override
    {
        if (broken)
            throw std::runtime_error("the package information cannot be read");
        return {QStringLiteral("Tessaro"), QStringLiteral("2.4.1"), QStringLiteral("241")};
    }
};

// The service objects and platform services of one test. Like the application's they are never
// deleted: requests still in flight when a test ends (the home tab's hedged title reads, the shell's
// update check) run to their end and use them.
struct SplashServices {
    fakes::InMemorySecureStore store;
    std::unique_ptr<AuthStorage> auth;
    std::unique_ptr<ApiClient> api;
    std::unique_ptr<LumoraRepository> repository;

    SwitchablePackageInformation package;
    FakeVideoPlayer player;
    fakes::RecordingFileOpener fileOpener;
    fakes::RecordingUrlOpener urlOpener;
    fakes::InMemoryPreferences preferences;
    fakes::InMemoryClipboard clipboard;
    fakes::RecordingWakeLock wakeLock;
    std::unique_ptr<fakes::FolderTree> folders;
    platform::PlatformRegistry registry;
    std::unique_ptr<AppServices> root;
};

class SplashFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds one script rule for the home page route (JSON members after the path, e.g. "action": "stall").
    void scriptHomePage(const char *members);
    // Lets every stalled request go: its connection closes, and the client's GET retry asks again.
    void releaseStalls();
    [[nodiscard]] int homePageRequests() const;
    // Short time-outs and retry waits.
    [[nodiscard]] static ApiClientTiming quickTiming();

    // First: the diagnostics log goes to a folder of the test program's own.
    LogWatch m_log;
    QTemporaryDir m_dir;
    std::unique_ptr<fake::FakeServer> m_server;
    SplashServices &m_services = *new SplashServices;
    AuthStorage *m_auth = nullptr;
    LumoraRepository *m_repository = nullptr;
    AppServices *m_appServices = nullptr;
    SwitchablePackageInformation &m_package = m_services.package;
};

} // namespace tessaro::testing
