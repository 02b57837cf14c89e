// Writes a login session into the Secret Service of the current D-Bus session, as a login leaves it,
// for end-to-end runs that need a logged-in user.
//   store_session USER_ID USERNAME APP_PASSWORD

#include "core/api/auth_storage.h"
#include "platform/linux/keychain_secure_store.h"
#include "support/await_task.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool numeric = false;
    const qint64 userId = arguments.size() == 4 ? arguments[1].toLongLong(&numeric) : 0;
    if (!numeric) {
        std::fprintf(stderr, "usage: store_session USER_ID USERNAME APP_PASSWORD\n");
        return 2;
    }
    tessaro::platform::KeychainSecureStore store;
    tessaro::AuthStorage auth(store);
    try {
        tessaro::testing::awaitTask(auth.saveSession(arguments[3], QStringLiteral("e2e-nonce"), userId, arguments[2]));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "store_session: %s\n", error.what());
        return 1;
    }
    return 0;
}
