#pragma once

#include <QObject>
#include <QString>
#include <qqmlregistration.h>

namespace tessaro::history {

// The fixed texts of the watch-history and watchlist tabs.
inline const QString kHeading = QStringLiteral("سابقه تماشا");
inline const QString kLoading = QStringLiteral("در حال دریافت ادامه تماشا...");
inline const QString kEmpty = QStringLiteral("هنوز چیزی تماشا نکرده‌اید");
inline const QString kContinueWatching = QStringLiteral("ادامه تماشا");
inline const QString kRemoveFromHistory = QStringLiteral("حذف از سابقه پخش");
inline const QString kDeleteTitle = QStringLiteral("حذف از ادامه تماشا");
inline const QString kCancel = QStringLiteral("انصراف");
inline const QString kDeleteAllEpisodes = QStringLiteral("حذف همهٔ قسمت‌های این سریال");
inline const QString kDeleteEpisode = QStringLiteral("حذف این قسمت");
inline const QString kDelete = QStringLiteral("حذف");
inline const QString kDeleted = QStringLiteral("از ادامه تماشا حذف شد.");
inline const QString kDeleteFailed = QStringLiteral("حذف انجام نشد؛ اتصال اینترنت را بررسی کنید.");
inline const QString kPlayFailed = QStringLiteral("خطا در شروع پخش؛ لطفاً دوباره تلاش کنید.");
inline const QString kWatchlistHeading = QStringLiteral("نشان‌شده");
inline const QString kWatchlistEmpty = QStringLiteral("لیست شما خالی است");

// The watched fraction limited to 0 … 1 (a fraction that is no number counts as 0).
[[nodiscard]] double watchedFraction(double progress);
// The watched share in whole percent, halves away from zero.
[[nodiscard]] int watchedPercent(double progress);
// "40٪", or empty when nothing was watched.
[[nodiscard]] QString percentText(double progress);
// The wide card's "فصل 2 • قسمت 5"; empty unless both numbers are above 0.
[[nodiscard]] QString episodeLabel(qint64 season, qint64 episode);
// The narrow row's second line: "فصل 0 · قسمت 3" from episode 1 on, else "ادامه تماشا".
[[nodiscard]] QString rowSubtitle(qint64 season, qint64 episode);
// The removal dialog's question for a film, or for one episode when episode is above 0.
[[nodiscard]] QString deleteQuestion(const QString &title, qint64 season, qint64 episode);

} // namespace tessaro::history

namespace tessaro {

// The fixed texts as QML reads them.
class HistoryTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString heading MEMBER m_heading CONSTANT)
    Q_PROPERTY(QString loading MEMBER m_loading CONSTANT)
    Q_PROPERTY(QString empty MEMBER m_empty CONSTANT)
    Q_PROPERTY(QString continueWatching MEMBER m_continueWatching CONSTANT)
    Q_PROPERTY(QString removeFromHistory MEMBER m_removeFromHistory CONSTANT)
    Q_PROPERTY(QString deleteTitle MEMBER m_deleteTitle CONSTANT)
    Q_PROPERTY(QString cancel MEMBER m_cancel CONSTANT)
    Q_PROPERTY(QString deleteAllEpisodes MEMBER m_deleteAllEpisodes CONSTANT)
    Q_PROPERTY(QString watchlistHeading MEMBER m_watchlistHeading CONSTANT)
    Q_PROPERTY(QString watchlistEmpty MEMBER m_watchlistEmpty CONSTANT)

public:
    using QObject::QObject;

private:
    QString m_heading = history::kHeading;
    QString m_loading = history::kLoading;
    QString m_empty = history::kEmpty;
    QString m_continueWatching = history::kContinueWatching;
    QString m_removeFromHistory = history::kRemoveFromHistory;
    QString m_deleteTitle = history::kDeleteTitle;
    QString m_cancel = history::kCancel;
    QString m_deleteAllEpisodes = history::kDeleteAllEpisodes;
    QString m_watchlistHeading = history::kWatchlistHeading;
    QString m_watchlistEmpty = history::kWatchlistEmpty;
};

} // namespace tessaro
