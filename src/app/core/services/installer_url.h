#pragma once

#include <QString>

#include <optional>

namespace tessaro {

// Shown when an installer address is refused.
inline constexpr QStringView kUpdateAddressInvalid = u"آدرس به\u200Cروزرسانی معتبر نیست";
inline constexpr QStringView kUpdateFileTypeInvalid = u"نوع فایل به\u200Cروزرسانی معتبر نیست";

// Why an installer may not be downloaded from this address, or none when it may: the address must be
// https on exactly the service's own web host (a subdomain is another host), and its path, case
// ignored, must end in ".dmg" (a query or fragment does not count).
[[nodiscard]] std::optional<QString> installerUrlRefusal(const QString &url, const QString &ownHost);

} // namespace tessaro
