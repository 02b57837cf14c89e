#pragma once

#include "platform/secure_store.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace tessaro {

// The login session in the secure credential store, under one account name. Every operation goes to
// the store; nothing is held in memory, so a login or logout counts from the next request on.
class AuthStorage {
public:
    static constexpr auto kAccountName = "tessaro.desktop.session.v2";
    static constexpr auto kUsernameKey = "lumora_username";
    static constexpr auto kAppPasswordKey = "lumora_app_password";
    static constexpr auto kRestNonceKey = "lumora_rest_nonce";
    static constexpr auto kUserIdKey = "lumora_user_id";

    explicit AuthStorage(platform::SecureStore &store, QString accountName = QString::fromLatin1(kAccountName));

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
};

} // namespace tessaro
