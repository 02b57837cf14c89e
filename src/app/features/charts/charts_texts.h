#pragma once

#include <QString>

namespace tessaro::charts {

// The charts. The service's own spelling keeps the blanks between word and plural suffix.
inline const QString kBoxOfficeTitle = QStringLiteral("باکس آفیس");
inline const QString kBoxOfficeSubtitle = QStringLiteral("پرفروش ترین آثار این هفته در گیشه جهانی");
inline const QString kSeriesTitle = QStringLiteral("۲۵۰ سریال برتر");
inline const QString kSeriesSubtitle = QStringLiteral("لیست برترین سریال های جهان از نگاه کاربران");
inline const QString kMoviesTitle = QStringLiteral("۲۵۰ فیلم برتر");
inline const QString kMoviesSubtitle = QStringLiteral("لیست برترین فیلم های جهان از نگاه کاربران");
inline const QString kChartFailed = QStringLiteral("دریافت فهرست ممکن نشد.");
inline const QString kChartEmpty = QStringLiteral("فعلاً موردی برای نمایش وجود ندارد.");
inline const QString kShowMore = QStringLiteral("نمایش بیشتر");

// The categories dialog. "پیشنهادی ها" is the archive category matched by its exact title.
inline const QString kSuggestions = QStringLiteral("پیشنهادی ها");
inline const QString kOptionsFailed = QStringLiteral("دسته‌بندی‌ها بارگذاری نشد");
inline const QString kFaqTitle = QStringLiteral("سوالات متداول");

// The FAQ page.
inline const QString kNoQuestions = QStringLiteral("سوالی برای نمایش وجود ندارد");
inline const QString kFaqFailed = QStringLiteral("ارتباط با سرور برقرار نشد. دوباره تلاش کنید.");

} // namespace tessaro::charts
