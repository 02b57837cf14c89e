#pragma once

#include <QString>

#include <optional>

// What the downloads show the user: figures and failure texts. Numbers in ASCII digits.
namespace tessaro::download_texts {

[[nodiscard]] QString formatBytes(double count);
[[nodiscard]] QString formatSpeed(double bytesPerSecond);
[[nodiscard]] QString formatEta(double seconds);

// The text for an HTTP status other than 200 and 206.
[[nodiscard]] QString describeStatus(int code);

// The text for a file that could not be saved, by the operating system's error code.
[[nodiscard]] QString fileErrorText(std::optional<int> osError);

inline constexpr auto kConnectTimeout
    = u"اتصال به سرور دانلود برقرار نشد (زمان اتصال تمام شد). اینترنت یا VPN را بررسی کنید.";
inline constexpr auto kReceiveTimeout
    = u"داده‌ای از سرور دانلود دریافت نشد (قطع یا کند شدن اتصال). «ادامه دانلود» را بزنید.";
inline constexpr auto kBadCertificate = u"اتصال امن دانلود برقرار نشد.";
inline constexpr auto kConnectionError = u"ارتباط با سرور دانلود قطع شد. اینترنت یا VPN را بررسی کنید.";
inline constexpr auto kFailed = u"دانلود ناموفق بود.";

} // namespace tessaro::download_texts
