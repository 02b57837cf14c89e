#pragma once

#include <QString>

#include <optional>

namespace tessaro {

// What a profile save sends: only the values given, an empty text included; an absent one leaves its
// key out. The profile form gives the three names, the password form the two passwords.
struct ProfileUpdate {
    std::optional<QString> displayName;
    std::optional<QString> email;
    std::optional<QString> mobile;
    std::optional<QString> password;
    std::optional<QString> passwordConfirm;
};

} // namespace tessaro
