#pragma once

#include <QString>

namespace tessaro::people {

// The artists directory.
inline const QString kSearchHint = QStringLiteral("جستجوی هنرمند");
inline const QString kCareerHeading = QStringLiteral("نوع هنرمند");
inline const QString kGenderHeading = QStringLiteral("جنسیت هنرمند");
inline const QString kDirectoryFailed = QStringLiteral("دریافت هنرمندان ناموفق بود.");
inline const QString kDirectoryLoading = QStringLiteral("در حال بارگذاری هنرمندان…");
inline const QString kDirectoryLoadingMore = QStringLiteral("در حال بارگیری بیشتر...");
inline const QString kDirectoryMore = QStringLiteral("نمایش هنرمندان بیشتر");

// The artist page.
inline const QString kProfileLoading = QStringLiteral("در حال بارگذاری اطلاعات هنرمند…");
inline const QString kNoProfile = QStringLiteral("اطلاعات هنرمند دریافت نشد");
inline const QString kTryAgain = QStringLiteral("تلاش دوباره");
inline const QString kShowWorksArchive = QStringLiteral("نمایش آرشیو آثار");
inline const QString kBack = QStringLiteral("برگشت");
inline const QString kProfession = QStringLiteral("حرفه");
inline const QString kBirthDate = QStringLiteral("تاریخ تولد");
inline const QString kBirthPlace = QStringLiteral("محل تولد");
inline const QString kAge = QStringLiteral("سن");
inline const QString kDeathDate = QStringLiteral("تاریخ درگذشت");
inline const QString kGender = QStringLiteral("جنسیت");
inline const QString kBiography = QStringLiteral("زندگی‌نامه");
inline const QString kWorks = QStringLiteral("آثار هنرمند");
inline const QString kShowArchive = QStringLiteral("نمایش آرشیو");
inline const QString kNoWorks = QStringLiteral("هنوز فیلم یا سریالی از این هنرمند در Tessaro ثبت نشده است.");
inline const QString kWorksFailed = QStringLiteral("بارگذاری آثار ناموفق بود. تلاش دوباره");
inline const QString kWorksLoading = QStringLiteral("در حال بارگذاری آثار…");
inline const QString kMoreWorks = QStringLiteral("نمایش آثار بیشتر");
inline const QString kArtistArchivePrefix = QStringLiteral("آرشیو بازیگر: ");

} // namespace tessaro::people
