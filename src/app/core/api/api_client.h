#pragma once

#include <QString>

namespace tessaro {

class AuthStorage;

// The REST client of the service: every request goes to the API root, the base URL followed by
// "/wp-json", joined as text.
class ApiClient {
public:
    ApiClient(AuthStorage &auth, QString baseUrl);

    [[nodiscard]] QString apiRoot() const { return m_baseUrl + QStringLiteral("/wp-json"); }
    [[nodiscard]] const QString &baseUrl() const { return m_baseUrl; }
    [[nodiscard]] AuthStorage &auth() const { return m_auth; }

private:
    AuthStorage &m_auth;
    QString m_baseUrl;
};

} // namespace tessaro
