#include "core/api/auth_storage.h"

#include "core/api/json/json_read.h"

namespace tessaro {

namespace {
QString key(const char *name)
{
    return QString::fromLatin1(name);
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
    const std::optional<QString> user = co_await username();
    const std::optional<QString> password = co_await appPassword();
    co_return user && !user->isEmpty() && password && !password->isEmpty();
}

QCoro::Task<void> AuthStorage::saveSession(QString appPassword, QString restNonce, qint64 userId, QString username)
{
    co_await m_store.write(m_accountName, key(kUsernameKey), username);
    co_await m_store.write(m_accountName, key(kAppPasswordKey), appPassword);
    co_await m_store.write(m_accountName, key(kRestNonceKey), restNonce);
    co_await m_store.write(m_accountName, key(kUserIdKey), QString::number(userId));
}

QCoro::Task<void> AuthStorage::clear()
{
    for (const char *name : {kUsernameKey, kAppPasswordKey, kRestNonceKey, kUserIdKey})
        co_await m_store.remove(m_accountName, key(name));
}

QCoro::Task<std::optional<QString>> AuthStorage::basicAuthHeader()
{
    const std::optional<QString> user = co_await username();
    const std::optional<QString> password = co_await appPassword();
    if (!user || !password)
        co_return std::nullopt;
    const QByteArray credentials = (*user + u':' + *password).toUtf8();
    co_return QStringLiteral("Basic ") + QString::fromLatin1(credentials.toBase64());
}

} // namespace tessaro
