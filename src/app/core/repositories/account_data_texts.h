#pragma once

#include <QStringView>

// The client's own texts of the account data operations: profile, lists, content requests, tickets.
namespace tessaro::texts {

// Saving the profile failed without a message of the service
inline constexpr QStringView kProfileSaveFailed = u"ذخیرهٔ اطلاعات ناموفق بود";
// The service refused the profile without a message
inline constexpr QStringView kProfileSaveRefused = u"خطا در ذخیره";
// Creating a list failed or was refused without a message
inline constexpr QStringView kListCreateFailed = u"ساخت لیست ناموفق بود";

// Labels of a content request's state when the service gives none
inline constexpr QStringView kRequestPublished = u"منتشر شد";
inline constexpr QStringView kRequestRejected = u"رد شد";
inline constexpr QStringView kRequestPending = u"در انتظار بررسی";
// Filing a content request needs a session
inline constexpr QStringView kRequestNeedsLogin = u"برای ثبت درخواست ابتدا وارد حساب شوید.";
// Filing a content request failed or was refused without a message
inline constexpr QStringView kRequestFailed = u"ثبت درخواست ناموفق بود.";
// The IMDb search got no reply, and no failure text applies
inline constexpr QStringView kImdbSearchFailed = u"جست‌وجو در IMDb انجام نشد.";

// Creating a ticket needs a session
inline constexpr QStringView kTicketNeedsLogin = u"نیاز به ورود دارید";
// Creating a ticket failed or was refused without a message
inline constexpr QStringView kTicketFailed = u"خطا در ارسال تیکت";

} // namespace tessaro::texts
