#pragma once

#include "core/api/json/json_read.h"
#include "core/models/account_info.h"

namespace tessaro {

// The account part of the service's JSON mapping, kept beside the repository that reads the account.
class AccountMappers {
public:
    // The account summary from the object under "data" of the account reply; loggedIn is true. A text
    // field holding another kind, a fractional or textual percent, or a "subscription" or "social" that
    // is not an object raises json::JsonTypeError. Menu entries without a title or route, and
    // notifications with neither title nor body, are left out.
    [[nodiscard]] static AccountInfo accountFromApi(const json::Json &data);
};

} // namespace tessaro
