#pragma once

#include "core/models/account_info.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

namespace tessaro {

// The outcome of a login, a registration, a QR check or a password-reset step.
class AuthResult {
    Q_GADGET
    Q_PROPERTY(bool success READ success CONSTANT)
    // A null QVariant when the service sent no message.
    Q_PROPERTY(QVariant message READ messageValue CONSTANT)
    // A null QVariant, or the AccountInfo read after a login.
    Q_PROPERTY(QVariant account READ accountValue CONSTANT)

public:
    AuthResult() = default;
    AuthResult(bool success, std::optional<QString> message, std::optional<AccountInfo> account = std::nullopt)
        : m_success(success)
        , m_message(std::move(message))
        , m_account(std::move(account))
    {
    }

    [[nodiscard]] static AuthResult ok(AccountInfo account) { return {true, std::nullopt, std::move(account)}; }
    [[nodiscard]] static AuthResult failure(std::optional<QString> message) { return {false, std::move(message)}; }

    [[nodiscard]] bool success() const { return m_success; }
    [[nodiscard]] const std::optional<QString> &message() const { return m_message; }
    [[nodiscard]] const std::optional<AccountInfo> &account() const { return m_account; }

    [[nodiscard]] QVariant messageValue() const;
    [[nodiscard]] QVariant accountValue() const;

    friend bool operator==(const AuthResult &, const AuthResult &) = default;

private:
    bool m_success = false;
    std::optional<QString> m_message;
    std::optional<AccountInfo> m_account;
};

} // namespace tessaro
