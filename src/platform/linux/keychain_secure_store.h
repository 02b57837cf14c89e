#pragma once

#include "platform/secure_store.h"

namespace tessaro::platform {

// The Secret Service (gnome-keyring, KWallet) through QtKeychain. The account name is QtKeychain's
// service name and the key its key; nothing falls back to a plain file.
class KeychainSecureStore final : public SecureStore {
public:
    QCoro::Task<std::optional<QString>> read(QString account, QString key) override;
    QCoro::Task<void> write(QString account, QString key, QString value) override;
    QCoro::Task<void> remove(QString account, QString key) override;
};

} // namespace tessaro::platform
