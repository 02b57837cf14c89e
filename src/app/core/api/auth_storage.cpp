#include "core/api/auth_storage.h"

namespace tessaro {

AuthStorage::AuthStorage(platform::SecureStore &store, QString accountName)
    : m_store(store)
    , m_accountName(std::move(accountName))
{
}

} // namespace tessaro
