/*
 * Reads and writes the login session as four separate entries of the secure store, one coroutine
 * per operation. Since an operation can resume after the AuthStorage is destroyed, what it needs
 * from the object is copied or passed on before the first suspension. isLoggedIn() and
 * basicAuthHeader() share one helper that reads user name and password in turn.
 */
#include "core/api/auth_storage.h"

#include "core/api/json/json_read.h"

namespace tessaro {

namespace {
QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// An unset field means the store gave no value for that key, which is kept distinct from a stored
// empty text.
struct StoredCredentials {
    std::optional<QString> user;
    std::optional<QString> password;
};

// A free function, so nothing of the storage is needed between the two reads.
QCoro::Task<StoredCredentials> readStoredCredentials(platform::SecureStore &store, QString account)
{
    StoredCredentials credentials;
    credentials.user = co_await store.read(account, key(AuthStorage::kUsernameKey));
    credentials.password = co_await store.read(account, key(AuthStorage::kAppPasswordKey));
    co_return credentials;
}
} // namespace

AuthStorage::AuthStorage(platform::SecureStore &store, QString accountName)
    : m_store(store)
    , m_accountName(std::move(accountName))
{
}

QCoro::Task<std::optional<QString>> AuthStorage::username()
{
    co_return co_await m_store.read(m_accountName, key(kUsernameKey));
}

QCoro::Task<std::optional<QString>> AuthStorage::appPassword()
{
    co_return co_await m_store.read(m_accountName, key(kAppPasswordKey));
}

QCoro::Task<std::optional<qint64>> AuthStorage::userId()
{
    const std::optional<QString> stored = co_await m_store.read(m_accountName, key(kUserIdKey));
    if (!stored)
        co_return std::nullopt;
    co_return json::integerText(*stored);
}

QCoro::Task<bool> AuthStorage::isLoggedIn()
{
    const StoredCredentials stored = co_await readStoredCredentials(m_store, m_accountName);
    // An empty stored value counts as logged out here, whereas basicAuthHeader() accepts it.
    co_return stored.user && !stored.user->isEmpty() && stored.password && !stored.password->isEmpty();
}

QCoro::Task<void> AuthStorage::saveSession(QString appPassword, QString restNonce, qint64 userId, QString username)
{
    // Local copies, because the members may no longer exist after the first co_await.
    platform::SecureStore &store = m_store;
    const QString account = m_accountName;
    co_await store.write(account, key(kUsernameKey), username);
    co_await store.write(account, key(kAppPasswordKey), appPassword);
    co_await store.write(account, key(kRestNonceKey), restNonce);
    // The id is stored as decimal text, which userId() parses back.
    co_await store.write(account, key(kUserIdKey), QString::number(userId));
}

QCoro::Task<void> AuthStorage::clear()
{
    platform::SecureStore &store = m_store;
    const QString account = m_accountName;
    for (const char *name : {kUsernameKey, kAppPasswordKey, kRestNonceKey, kUserIdKey})
        co_await store.remove(account, key(name));
}

QCoro::Task<std::optional<QString>> AuthStorage::basicAuthHeader()
{
    const StoredCredentials stored = co_await readStoredCredentials(m_store, m_accountName);
    if (!stored.user || !stored.password)
        co_return std::nullopt;
    // Encoded as UTF-8 before Base64, so characters outside Latin-1 survive; "user" and "pass"
    // give "Basic dXNlcjpwYXNz".
    const QByteArray credentials = (*stored.user + u':' + *stored.password).toUtf8();
    co_return QStringLiteral("Basic ") + QString::fromLatin1(credentials.toBase64());
}

} // namespace tessaro
