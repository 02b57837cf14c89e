#include "core/api/api_client.h"

namespace tessaro {

ApiClient::ApiClient(AuthStorage &auth, QString baseUrl)
    : m_auth(auth)
    , m_baseUrl(std::move(baseUrl))
{
}

} // namespace tessaro
