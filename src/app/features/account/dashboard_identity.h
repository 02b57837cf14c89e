#pragma once

#include "core/models/account_info.h"

#include <QString>

namespace tessaro::dashboard {

// The e-mail, else the display name, else the user name; empty when all three are.
QString identityLabel(const AccountInfo &account);
// The name line of the profile bar: the label, or the guest name when it is empty.
QString nameLine(const AccountInfo &account);
// The avatar's letter: the label's first character in upper case, or "؟".
QString avatarLetter(const AccountInfo &account);
// The avatar picture's address when it is a web address; empty otherwise, and the letter shows.
QString avatarSource(const AccountInfo &account);
// The tickets panel's line.
QString ticketLine(bool loading, qsizetype count);
// "تاریخ انقضا: " and the expiry, or "نامحدود" without one.
QString expiryLine(const AccountInfo &account);

} // namespace tessaro::dashboard
