#pragma once

#include "core/repositories/content_repository.h"

namespace tessaro {

class ApiClient;
class AuthStorage;

// The one object through which screens reach the service. One per process, never released.
class LumoraRepository final : public ContentRepository {
public:
    LumoraRepository(ApiClient &api, AuthStorage &auth);

    [[nodiscard]] ApiClient &api() const { return m_api; }
    [[nodiscard]] AuthStorage &auth() const { return m_auth; }

private:
    ApiClient &m_api;
    AuthStorage &m_auth;
};

} // namespace tessaro
