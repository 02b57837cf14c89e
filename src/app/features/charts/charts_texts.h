#pragma once

#include "core/widgets/shared_texts.h"

#include <QObject>
#include <QString>
#include <qqmlregistration.h>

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
inline const QString kNoOptions = QStringLiteral("موردی یافت نشد");
inline const QString kFaqTitle = QStringLiteral("سوالات متداول");
// Its tabs, in the service's blank spelling.
inline const QString kCategoryTab = QStringLiteral("دسته بندی");
inline const QString kMovieArchiveTab = QStringLiteral("آرشیو فیلم ها");
inline const QString kSeriesArchiveTab = QStringLiteral("آرشیو سریال ها");
inline const QString kCountriesTab = QStringLiteral("کشورها");
inline const QString kLanguagesTab = QStringLiteral("زبان ها");

// The FAQ page.
inline const QString kNoQuestions = QStringLiteral("سوالی برای نمایش وجود ندارد");
inline const QString kFaqFailed = shared::kServerUnreachable;
inline const QString kBack = QStringLiteral("برگشت");

} // namespace tessaro::charts

namespace tessaro {

// The texts of the charts, the categories dialog and the FAQ page for the views.
class ChartsTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString chartEmpty MEMBER m_chartEmpty CONSTANT)
    Q_PROPERTY(QString showMore MEMBER m_showMore CONSTANT)
    Q_PROPERTY(QString optionsFailed MEMBER m_optionsFailed CONSTANT)
    Q_PROPERTY(QString noOptions MEMBER m_noOptions CONSTANT)
    Q_PROPERTY(QString faqTitle MEMBER m_faqTitle CONSTANT)
    Q_PROPERTY(QString noQuestions MEMBER m_noQuestions CONSTANT)
    Q_PROPERTY(QString faqFailed MEMBER m_faqFailed CONSTANT)
    Q_PROPERTY(QString back MEMBER m_back CONSTANT)

public:
    using QObject::QObject;

private:
    QString m_chartEmpty = charts::kChartEmpty;
    QString m_showMore = charts::kShowMore;
    QString m_optionsFailed = charts::kOptionsFailed;
    QString m_noOptions = charts::kNoOptions;
    QString m_faqTitle = charts::kFaqTitle;
    QString m_noQuestions = charts::kNoQuestions;
    QString m_faqFailed = charts::kFaqFailed;
    QString m_back = charts::kBack;
};

} // namespace tessaro
