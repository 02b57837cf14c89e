#include "core/api/auth_storage.h"
#include "platform/linux/keychain_secure_store.h"

#include <QCoroTask>

#include <gtest/gtest.h>

using tessaro::AuthStorage;
using tessaro::platform::KeychainSecureStore;

namespace {

// The real Secret Service in a private session (see tests/support/with-keyring).
TEST(KeychainSecureStore, WritesReadsOverwritesAndRemovesUnderTheSessionAccount)
{
    KeychainSecureStore store;
    const QString account = QString::fromLatin1(AuthStorage::kAccountName);
    const QString key = QStringLiteral("lumora_app_password");

    EXPECT_EQ(QCoro::waitFor(store.read(account, key)), std::nullopt);
    QCoro::waitFor(store.write(account, key, QStringLiteral("abcd EFGH 1234 ijkl")));
    EXPECT_EQ(QCoro::waitFor(store.read(account, key)), QStringLiteral("abcd EFGH 1234 ijkl"));
    QCoro::waitFor(store.write(account, key, QStringLiteral("رمز تازه")));
    EXPECT_EQ(QCoro::waitFor(store.read(account, key)), QStringLiteral("رمز تازه"));

    // Another account's entry with the same key is a different secret.
    EXPECT_EQ(QCoro::waitFor(store.read(QStringLiteral("another.account"), key)), std::nullopt);

    QCoro::waitFor(store.remove(account, key));
    EXPECT_EQ(QCoro::waitFor(store.read(account, key)), std::nullopt);
    // Removing what is gone is not an error.
    QCoro::waitFor(store.remove(account, key));
}

} // namespace
