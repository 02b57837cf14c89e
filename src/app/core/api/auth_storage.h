#pragma once

#include "platform/secure_store.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace tessaro {

// The login session in the secure credential store, under one account name. Every operation goes to
// the store; nothing is held in memory, so a login or logout counts from the next request on. Once
// started, an operation touches only the store, which must outlive this object: the operation may not.
class AuthStorage {
public:
    static constexpr auto kAccountName = "tessaro.desktop.session.v2";
    static constexpr auto kUsernameKey = "lumora_username";
    static constexpr auto kAppPasswordKey = "lumora_app_password";
    static constexpr auto kRestNonceKey = "lumora_rest_nonce";
    static constexpr auto kUserIdKey = "lumora_user_id";

    explicit AuthStorage(platform::SecureStore &store, QString accountName = QString::fromLatin1(kAccountName));
    AuthStorage(const AuthStorage &) = delete;
    AuthStorage &operator=(const AuthStorage &) = delete;

    // For work that may outlive this object (a request in flight when its services go): empty once it
    // has gone.
    [[nodiscard]] std::weak_ptr<AuthStorage> lifetime() const { return m_lifetime; }

    [[nodiscard]] const QString &accountName() const { return m_accountName; }

    QCoro::Task<std::optional<QString>> username();
    QCoro::Task<std::optional<QString>> appPassword();
    // The stored id read as a decimal integer; none when absent or not a number.
    QCoro::Task<std::optional<qint64>> userId();
    // True only when the user name and the application password are both stored and not empty.
    QCoro::Task<bool> isLoggedIn();
    // Writes user name, application password, nonce, then user id, each after the one before.
    QCoro::Task<void> saveSession(QString appPassword, QString restNonce, qint64 userId, QString username);
    // Deletes the four keys one after the other.
    QCoro::Task<void> clear();
    // "Basic " + Base64("user:password") when both are stored (empty values included); none otherwise.
    QCoro::Task<std::optional<QString>> basicAuthHeader();

private:
    platform::SecureStore &m_store;
    QString m_accountName;
    // Owns nothing: only tells the weak handles when this object is gone.
    std::shared_ptr<AuthStorage> m_lifetime{this, [](AuthStorage *) {}};
};

} // namespace tessaro
