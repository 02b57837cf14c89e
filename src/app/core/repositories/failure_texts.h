#pragma once

#include <QStringView>

// How an HTTP failure reads to the user when the service sent no message of its own
// (LumoraRepository::failureMessage, in the order it tests them).
namespace tessaro::texts {

// Status 401
inline constexpr QStringView kSessionExpired = u"نشست شما منقضی شده است؛ دوباره وارد شوید.";
// Status 403
inline constexpr QStringView kNotAllowed = u"اجازهٔ انجام این کار را ندارید.";
// Status 429
inline constexpr QStringView kTooManyRequests = u"تعداد درخواست زیاد است؛ کمی بعد دوباره تلاش کنید.";
// Status 500 or above
inline constexpr QStringView kServerUnavailable = u"سرور موقتاً پاسخگو نیست. کمی بعد دوباره تلاش کنید.";
// Connect, send or receive time-out
inline constexpr QStringView kTimedOut = u"زمان پاسخ سرور به پایان رسید. دوباره تلاش کنید.";
// The connection failed
inline constexpr QStringView kNoConnection = u"ارتباط با سرور برقرار نشد. اینترنت یا VPN را بررسی کنید.";

} // namespace tessaro::texts
