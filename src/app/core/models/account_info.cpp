/*
 * Builds the logged-in account value that needs no service reply.
 */
#include "core/models/account_info.h"

namespace tessaro {

AccountInfo AccountInfo::offline(QString storedUsername)
{
    Fields fields;
    // Fields starts out as a guest, so this must be set explicitly.
    fields.loggedIn = true;
    fields.username = std::move(storedUsername);
    return AccountInfo(std::move(fields));
}

} // namespace tessaro
