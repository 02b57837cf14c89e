#pragma once

#include "platform/secure_store.h"

#include <QString>

namespace tessaro {

// The login session in the secure credential store, under one account name.
class AuthStorage {
public:
    static constexpr auto kAccountName = "tessaro.desktop.session.v2";

    explicit AuthStorage(platform::SecureStore &store, QString accountName = QString::fromLatin1(kAccountName));

    [[nodiscard]] const QString &accountName() const { return m_accountName; }
    [[nodiscard]] platform::SecureStore &store() const { return m_store; }

private:
    platform::SecureStore &m_store;
    QString m_accountName;
};

} // namespace tessaro
