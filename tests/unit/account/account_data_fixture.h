#pragma once

#include "unit/repositories/repository_fixture.h"

#include "app/app_services.h"
#include "desktop_account_data_screen_state.h"
#include "desktop_support_panel_state.h"
#include "support/service_settle.h"
#include "support/test_services.h"

#include <QStringList>
#include <QTest>

#include <memory>

namespace tessaro::testing {

// The account data page and the support panel under a composition root of their own, on the real
// repository against the in-process fake service, with a stored session. Message bars last a
// millisecond so every message shows and is recorded in `messages`. The store, client and repository
// are never deleted, as in the application: work a test leaves running ends against them.
class AccountDataTest : public RepositoryServiceTest {
protected:
    void SetUp() override
    {
        RepositoryServiceTest::SetUp();
        m_session = new AuthStorage(m_lastingStore);
        m_client = new ApiClient(*m_session, baseUrl(), shortTiming());
        m_lasting = new LumoraRepository(*m_client, *m_session);
        m_registry.secureStore = &m_lastingStore;
        m_registry.preferences = &m_preferences;
        AppServices::Options options = TestServices::noImageCache();
        options.messageBars = {1, 1};
        m_root = std::make_unique<AppServices>(*m_lasting, m_registry, options);
        QObject::connect(m_root->messageBars(), &MessageBars::currentChanged, m_root.get(), [this] {
            if (m_root->messageBars()->showing())
                messages.append(m_root->messageBars()->text());
        });
        awaitTask(m_session->saveSession(QStringLiteral("ap"), QStringLiteral("nonce"), 1, QStringLiteral("ali")));
    }
    void TearDown() override
    {
        page.reset();
        panel.reset();
        m_root.reset();
    }

    // A page of `route`, started unless told otherwise.
    DesktopAccountDataScreenState &openPage(const QString &route, bool embedded = false, bool start = true)
    {
        page = std::make_unique<DesktopAccountDataScreenState>();
        page->setServices(m_root.get());
        page->setRoute(route);
        page->setEmbedded(embedded);
        if (start)
            page->start();
        return *page;
    }
    DesktopSupportPanelState &openPanel()
    {
        panel = std::make_unique<DesktopSupportPanelState>();
        panel->setServices(m_root.get());
        panel->start();
        return *panel;
    }

    // Waits until the page's load has ended.
    bool loaded() const
    {
        return QTest::qWaitFor([this] { return !page->loading(); }, 5000);
    }
    bool shown(const QString &text) const
    {
        return QTest::qWaitFor([&] { return messages.contains(text); }, 5000);
    }
    // Every request the code under test began has reached the service, and every answer served is read.
    void settleRequests() { tessaro::testing::settleRequests(*m_server, *m_client); }

    [[nodiscard]] static Json body(const Json &entry) { return Json::parse(entry["body"].get<std::string>()); }

    fakes::InMemorySecureStore &m_lastingStore = *new fakes::InMemorySecureStore;
    AuthStorage *m_session = nullptr;
    ApiClient *m_client = nullptr;
    LumoraRepository *m_lasting = nullptr;
    fakes::InMemoryPreferences &m_preferences = *new fakes::InMemoryPreferences;
    platform::PlatformRegistry m_registry;
    std::unique_ptr<AppServices> m_root;
    std::unique_ptr<DesktopAccountDataScreenState> page;
    std::unique_ptr<DesktopSupportPanelState> panel;
    QStringList messages;
};

} // namespace tessaro::testing
