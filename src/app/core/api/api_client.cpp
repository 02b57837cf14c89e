#include "core/api/api_client.h"

#include "core/api/auth_storage.h"

namespace tessaro {

class ApiClient::Private {
public:
    AuthStorage &storage;
    QString baseUrl;
    ApiClientTiming timing;
};

ApiClient::ApiClient(AuthStorage &storage, QString baseUrl, ApiClientTiming timing)
    : d(new Private{storage, std::move(baseUrl), timing})
{
}

ApiClient::~ApiClient() = default;

QString ApiClient::apiRoot() const
{
    return d->baseUrl + QStringLiteral("/wp-json");
}

AuthStorage &ApiClient::storage() const
{
    return d->storage;
}

} // namespace tessaro
