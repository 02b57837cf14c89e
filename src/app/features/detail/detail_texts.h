#pragma once

#include <QString>

namespace tessaro::title_page {

// The title page's texts that its state classes show; the views hold their own labels.
inline const QString kLoadFailed = QStringLiteral("خطا در دریافت اطلاعات");
inline const QString kLoadTimedOut = QStringLiteral("پاسخ سرور طول کشید. اتصال را بررسی کنید و دوباره تلاش کنید.");

inline const QString kVoteNotSaved = QStringLiteral("رأی ثبت نشد؛ اتصال یا وضعیت ورود را بررسی و دوباره تلاش کنید.");
inline const QString kVoteFailed = QStringLiteral("ثبت رأی ناموفق بود؛ لطفاً دوباره تلاش کنید.");
inline const QString kTrailerNotOpened = QStringLiteral("باز کردن تریلر ممکن نشد.");
inline const QString kNoTrailerLink = QStringLiteral("لینک تریلر برای این عنوان ثبت نشده است.");
inline const QString kNoPlayLink = QStringLiteral("لینک پخش دریافت نشد؛ ورود و وضعیت اشتراک را بررسی کنید.");
inline const QString kPlayFailed = QStringLiteral("خطا در شروع پخش؛ لطفاً دوباره تلاش کنید.");
inline const QString kFetchingLink = QStringLiteral("در حال دریافت لینک پخش...");
inline const QString kTrailerQuality = QStringLiteral("تریلر");
inline const QString kTrailerTitleSuffix = QStringLiteral(" — تریلر");

inline const QString kArchivePrefix = QStringLiteral("آرشیو ");

} // namespace tessaro::title_page
