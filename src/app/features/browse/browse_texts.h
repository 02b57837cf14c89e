#pragma once

#include <QString>

namespace tessaro::browse {

// The fixed texts of the poster grids, the search tab, the live search and the archive.
inline const QString kNothingFound = QStringLiteral("موردی یافت نشد");
inline const QString kLoadFailed = QStringLiteral("خطا در دریافت اطلاعات");

inline const QString kSearchPlaceholder = QStringLiteral("جستجو...");
inline const QString kSearching = QStringLiteral("در حال جستجو...");
inline const QString kResults = QStringLiteral("نتایج");
inline const QString kSpaceKey = QStringLiteral("فاصله");
inline const QString kBackspaceKey = QStringLiteral("⌫");
inline const QString kToEnglish = QStringLiteral("EN");
inline const QString kToPersian = QStringLiteral("فا");

inline const QString kLiveSearchTitle = QStringLiteral("جستجوی زنده");
inline const QString kLiveSearchHint = QStringLiteral("نام فیلم، سریال، بازیگر...");
inline const QString kNoResult = QStringLiteral("نتیجه‌ای یافت نشد.");
inline const QString kTooShort = QStringLiteral("حداقل ۲ کاراکتر وارد کنید.");

inline const QString kBack = QStringLiteral("برگشت");
inline const QString kArchiveLoading = QStringLiteral("در حال بارگذاری آرشیو...");
inline const QString kArchiveFailed = QStringLiteral("ارتباط با سرور برقرار نشد. دوباره تلاش کنید.");
inline const QString kTryAgain = QStringLiteral("تلاش دوباره");
inline const QString kLoadingMore = QStringLiteral("در حال بارگذاری موارد بیشتر...");
inline const QString kAllShown = QStringLiteral("همهٔ نتایج نمایش داده شد.");

// The filter bar and the advanced sheet. The first category chip keeps the service's blank spelling.
inline const QString kCategoriesChip = QStringLiteral("نوع: دسته بندی ها");
inline const QString kAllChip = QStringLiteral("همه");
inline const QString kSortTooltip = QStringLiteral("مرتب‌سازی");
inline const QString kSortChipPrefix = QStringLiteral("مرتب‌سازی: ");
inline const QString kImdbTooltip = QStringLiteral("امتیاز IMDb");
inline const QString kImdbChipPrefix = QStringLiteral("امتیاز IMDb: ");
inline const QString kAndAbove = QStringLiteral(" به بالا");
inline const QString kAllRatings = QStringLiteral("همه امتیازها");
inline const QString kAdvancedFilter = QStringLiteral("فیلتر پیشرفته");
inline const QString kClearAll = QStringLiteral("حذف همه فیلترها");
inline const QString kFilmGenre = QStringLiteral("ژانر فیلم");
inline const QString kCountry = QStringLiteral("کشور");
inline const QString kYearRange = QStringLiteral("بازهٔ سال انتشار");
inline const QString kFromYear = QStringLiteral("از سال");
inline const QString kToYear = QStringLiteral("تا سال");
inline const QString kRatingRange = QStringLiteral("بازهٔ امتیاز IMDb");
inline const QString kFromRating = QStringLiteral("از امتیاز");
inline const QString kToRating = QStringLiteral("تا امتیاز");
inline const QString kApply = QStringLiteral("اعمال فیلتر");
inline const QString kRangeInvalid = QStringLiteral("بازهٔ سال یا امتیاز معتبر نیست");

} // namespace tessaro::browse
