#pragma once

#include "core/models/catalog/media_item.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <qqmlregistration.h>

namespace tessaro::home {

// The failed view's line when the home page could not even be asked for.
inline const QString kLoadFailed = QStringLiteral("خطا در دریافت اطلاعات");

// The fixed texts of the failed view and the rows.
inline const QString kRetry = QStringLiteral("تلاش مجدد");
inline const QString kNext = QStringLiteral("بعدی");
inline const QString kPrevious = QStringLiteral("قبلی");
inline const QString kSeeAll = QStringLiteral("مشاهده کل");

// Only the ASCII digits of a vote count, grouped in threes from the right with commas: "1.234.567"
// gives "1,234,567"; a text without ASCII digits (Persian digits included) gives an empty text.
[[nodiscard]] QString formatVotes(const QString &votes);

// The hero's pills: the IMDb rating, the vote count and the first two genres, each when it has a value.
[[nodiscard]] QStringList heroPills(const MediaItem &item);

// The line under a row card: the year and the first genre, joined by a spaced middle dot.
[[nodiscard]] QString cardMetaLine(const MediaItem &item);

} // namespace tessaro::home

namespace tessaro {

// The home page's fixed texts as QML reads them.
class HomeTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString retry MEMBER m_retry CONSTANT)
    Q_PROPERTY(QString next MEMBER m_next CONSTANT)
    Q_PROPERTY(QString previous MEMBER m_previous CONSTANT)
    Q_PROPERTY(QString seeAll MEMBER m_seeAll CONSTANT)

public:
    using QObject::QObject;

private:
    QString m_retry = home::kRetry;
    QString m_next = home::kNext;
    QString m_previous = home::kPrevious;
    QString m_seeAll = home::kSeeAll;
};

} // namespace tessaro
