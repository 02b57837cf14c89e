#pragma once

#include "core/api/api_client.h"
#include "core/api/auth_storage.h"
#include "core/repositories/lumora_repository.h"
#include "platform/platform_registry.h"
#include "support/fakes/fake_platform.h"

#include <QString>

class QQmlEngine;

namespace tessaro {
class AppServices;
}

namespace tessaro::bench {

// The client's services against the service at `baseUrl`, put into `engine` the way the application
// does, without the image cache; pages made in `engine` then run as they do in the application.
class BenchClient {
public:
    BenchClient(const QString &baseUrl, QQmlEngine &engine);

    [[nodiscard]] AuthStorage &auth() { return m_auth; }
    [[nodiscard]] LumoraRepository &repository() { return m_repository; }
    [[nodiscard]] AppServices &services() { return *m_services; }

private:
    fakes::InMemorySecureStore m_store;
    AuthStorage m_auth;
    ApiClient m_api;
    LumoraRepository m_repository;
    platform::PlatformRegistry m_registry;
    // Outlives the engine, which keeps pointers to it until the process ends.
    AppServices *m_services;
};

} // namespace tessaro::bench
