#include "core/repositories/lumora_repository.h"

namespace tessaro {

LumoraRepository::LumoraRepository(ApiClient &api, AuthStorage &auth)
    : m_api(api)
    , m_auth(auth)
{
}

} // namespace tessaro
