#pragma once

#include <QStringView>

// The client's own texts of the play link, playback settings and catalogue reads.
namespace tessaro::texts {

// The play link's reply was no JSON object
inline constexpr QStringView kPlayReplyInvalid = u"پاسخ سرور پخش نامعتبر است.";
// The play link succeeded without a data object
inline constexpr QStringView kPlayDataMissing = u"اطلاعات پخش از سرور دریافت نشد.";
// Nothing playable in the play link's data
inline constexpr QStringView kNoStream = u"لینک پخش برای این مورد ثبت نشده است.";
// Status 401 of the play link
inline constexpr QStringView kPlayNeedsLogin = u"برای پخش باید وارد حساب کاربری شوید.";
// Status 403 of the play link
inline constexpr QStringView kPlayNeedsSubscription = u"برای پخش این محتوا، خرید اشتراک الزامی است.";
// Status 404 of the play link
inline constexpr QStringView kPlayNotFound = u"محتوا یا قسمت درخواستی پیدا نشد.";
// Status 500 or above of the play link
inline constexpr QStringView kPlayServerUnavailable = u"سرور موقتاً پاسخگو نیست. کمی بعد تلاش کنید.";
// Any other refusal of the play link
inline constexpr QStringView kPlayFailed = u"لینک پخش دریافت نشد.";

// Saving the playback settings failed without a message of the service
inline constexpr QStringView kPlaysetSaveFailed = u"ذخیرهٔ تنظیمات ناموفق بود";

// A chart could not be read
inline constexpr QStringView kChartReadFailed = u"خطا در دریافت اطلاعات";
// The artist directory could not be read
inline constexpr QStringView kArtistsReadFailed = u"خطا در دریافت هنرمندان";

} // namespace tessaro::texts
