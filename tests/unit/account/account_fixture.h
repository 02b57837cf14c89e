#pragma once

#include "unit/repositories/repository_fixture.h"

#include "support/service_settle.h"
#include "support/test_services.h"
#include "tv_account_screen_state.h"

#include <QTest>

#include <memory>

namespace tessaro::testing {

inline const char kLoginPath[] = "/lumora/v1/auth/login";
inline const char kAccountPath[] = "/lumora/v1/account";
inline const char kTicketsPath[] = "/lumora/v1/support/tickets";
inline const char kQrPath[] = "/lumora/v1/auth/qr";
inline const char kQrCheckPath[] = "/lumora/v1/auth/qr/check";

inline const char kAccountReply[] = R"({"data": {"username": "ali", "email": "ali@example.com", "display_name": "Ali"}})";
inline const char kSessionData[] = R"({"username": "ali", "app_password": "ap-1", "rest_nonce": "n-1", "user_id": 7})";

// The account tab's state under a composition root of its own, with a shell that records what the tab
// reports. The QR timer never fires by itself: tests call qrTick(). The store, client and repository
// are never deleted, as in the application: work a test leaves running (the tickets after a login, a
// slow poll) ends against them, after the server has gone, instead of against freed memory.
class AccountStateTest : public RepositoryServiceTest {
protected:
    void SetUp() override
    {
        RepositoryServiceTest::SetUp();
        m_session = new AuthStorage(m_store);
        m_client = new ApiClient(*m_session, baseUrl(), shortTiming());
        m_lasting = new LumoraRepository(*m_client, *m_session);
        m_registry.secureStore = &m_store;
        m_registry.preferences = &m_preferences;
        m_root = std::make_unique<AppServices>(*m_lasting, m_registry, TestServices::noImageCache());
        m_shell = std::make_unique<RecordingShell>(*m_root);
        // The shell takes every report as its new flag and hands it back to the tab, as its own does.
        m_shell->onLoginReport = [this](bool loggedIn) {
            if (tab)
                tab->setLoggedIn(loggedIn);
        };
        tab = makeTab();
    }
    void TearDown() override
    {
        tab.reset();
        m_shell.reset();
        m_root.reset();
    }

    std::unique_ptr<TvAccountScreenState> makeTab()
    {
        auto made = std::make_unique<TvAccountScreenState>();
        made->setServices(m_root.get());
        made->setQrTickMs(3600 * 1000);
        return made;
    }

    // Answers the login with a session, and the account and tickets reads after it.
    void serveLogin()
    {
        respond("POST", kLoginPath, 200, (std::string(R"({"success": true, "data": )") + kSessionData + "}").c_str());
        serveAccount();
    }
    void serveAccount()
    {
        respond("GET", kAccountPath, 200, kAccountReply);
        respond("GET", kTicketsPath, 200, R"({"data": [{"id": 1, "subject": "s"}]})");
    }

    void storeSession(const QString &username, const QString &appPassword)
    {
        await(m_session->saveSession(appPassword, QStringLiteral("nonce"), 1, username));
    }
    [[nodiscard]] std::optional<QString> stored(const char *key) const
    {
        const auto it = m_store.entries.constFind(m_session->accountName() + u'/' + QString::fromLatin1(key));
        return it == m_store.entries.constEnd() ? std::nullopt : std::optional<QString>(*it);
    }

    // Every request the code under test began has reached the service, and every answer served is read.
    void settleRequests() { tessaro::testing::settleRequests(*m_server, *m_client); }

    [[nodiscard]] static Json body(const Json &entry) { return Json::parse(entry["body"].get<std::string>()); }

    // Hides the fixture's own store, which goes with the test.
    fakes::InMemorySecureStore &m_store = *new fakes::InMemorySecureStore;
    AuthStorage *m_session = nullptr;
    ApiClient *m_client = nullptr;
    LumoraRepository *m_lasting = nullptr;
    fakes::InMemoryPreferences &m_preferences = *new fakes::InMemoryPreferences;
    platform::PlatformRegistry m_registry;
    std::unique_ptr<AppServices> m_root;
    std::unique_ptr<RecordingShell> m_shell;
    std::unique_ptr<TvAccountScreenState> tab;
};

} // namespace tessaro::testing
