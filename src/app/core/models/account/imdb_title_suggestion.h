#pragma once

#include "core/api/json/json_read.h"

#include <QMetaType>
#include <QString>

namespace tessaro {

// One IMDb search hit offered while the user files a content request.
class ImdbTitleSuggestion {
    Q_GADGET
    Q_PROPERTY(QString imdb READ imdb CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(qint64 year READ year CONSTANT)
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(QString image READ image CONSTANT)

public:
    ImdbTitleSuggestion() = default;
    ImdbTitleSuggestion(QString imdb, QString title, qint64 year, QString type, QString image)
        : m_imdb(std::move(imdb))
        , m_title(std::move(title))
        , m_year(year)
        , m_type(std::move(type))
        , m_image(std::move(image))
    {
    }

    // One hit of the search reply. Never fails: every value is read through its text form, and a year
    // that is not a whole decimal number (2019.0, "2019-2021") gives 0.
    [[nodiscard]] static ImdbTitleSuggestion fromJson(const json::Json &hit);

    [[nodiscard]] const QString &imdb() const { return m_imdb; }
    [[nodiscard]] const QString &title() const { return m_title; }
    // 0 when unknown.
    [[nodiscard]] qint64 year() const { return m_year; }
    // As the service names the kind of title.
    [[nodiscard]] const QString &type() const { return m_type; }
    // The poster image URL.
    [[nodiscard]] const QString &image() const { return m_image; }

    friend bool operator==(const ImdbTitleSuggestion &, const ImdbTitleSuggestion &) = default;

private:
    QString m_imdb;
    QString m_title;
    qint64 m_year = 0;
    QString m_type;
    QString m_image;
};

} // namespace tessaro

Q_DECLARE_METATYPE(tessaro::ImdbTitleSuggestion)
