#pragma once

#include "core/models/catalog/nullable_value.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace tessaro {

// The title card: one film or series as rows, grids, lists and a title page's header show it.
//
// Equality is identity: two cards are equal only when they are the same record. A MediaItem is a handle
// to one immutable, shared record, so its copies (in lists, in QVariants, in QML) stay the same card,
// while two cards mapped from the same JSON are two cards.
class MediaItem {
    Q_GADGET
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QVariant logoUrl READ logoUrlValue CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QVariant titleFa READ titleFaValue CONSTANT)
    Q_PROPERTY(QVariant year READ yearValue CONSTANT)
    Q_PROPERTY(QVariant imdbRating READ imdbRatingValue CONSTANT)
    Q_PROPERTY(QVariant badge READ badgeValue CONSTANT)
    Q_PROPERTY(QVariant seasonLabel READ seasonLabelValue CONSTANT)
    Q_PROPERTY(QVariant part READ partValue CONSTANT)
    Q_PROPERTY(QString posterUrl READ posterUrl CONSTANT)
    Q_PROPERTY(QVariant backdropUrl READ backdropUrlValue CONSTANT)
    Q_PROPERTY(QStringList genres READ genres CONSTANT)
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(QVariant duration READ durationValue CONSTANT)
    Q_PROPERTY(QVariant plot READ plotValue CONSTANT)
    Q_PROPERTY(QVariant imdbVotes READ imdbVotesValue CONSTANT)
    Q_PROPERTY(QVariant satisfaction READ satisfactionValue CONSTANT)
    Q_PROPERTY(QVariant country READ countryValue CONSTANT)
    Q_PROPERTY(QString cardTitle READ cardTitle CONSTANT)
    Q_PROPERTY(QString cardTitleWithYear READ cardTitleWithYear CONSTANT)

public:
    // The two kinds of title.
    [[nodiscard]] static QString series() { return QStringLiteral("series"); }
    [[nodiscard]] static QString movie() { return QStringLiteral("movie"); }

    struct Fields {
        QString id;                         // the service's post id as text; empty when none
        std::optional<QString> logoUrl;     // resolved
        QString title;
        std::optional<QString> titleFa;
        std::optional<qint64> year;
        std::optional<double> imdbRating;
        std::optional<QString> badge;
        std::optional<QString> seasonLabel; // a row's season, or a single title's latest episode
        std::optional<QString> part;
        QString posterUrl;                  // resolved; empty when none
        std::optional<QString> backdropUrl; // resolved
        QStringList genres;
        QString type = movie();             // series() or movie()
        std::optional<QString> duration;
        std::optional<QString> plot;
        std::optional<QString> imdbVotes;
        std::optional<qint64> satisfaction; // a percentage
        std::optional<QString> country;
    };

    MediaItem();
    explicit MediaItem(Fields fields);

    [[nodiscard]] const Fields &fields() const { return *m_fields; }

    [[nodiscard]] const QString &id() const { return m_fields->id; }
    [[nodiscard]] const std::optional<QString> &logoUrl() const { return m_fields->logoUrl; }
    [[nodiscard]] const QString &title() const { return m_fields->title; }
    [[nodiscard]] const std::optional<QString> &titleFa() const { return m_fields->titleFa; }
    [[nodiscard]] std::optional<qint64> year() const { return m_fields->year; }
    [[nodiscard]] std::optional<double> imdbRating() const { return m_fields->imdbRating; }
    [[nodiscard]] const std::optional<QString> &badge() const { return m_fields->badge; }
    [[nodiscard]] const std::optional<QString> &seasonLabel() const { return m_fields->seasonLabel; }
    [[nodiscard]] const std::optional<QString> &part() const { return m_fields->part; }
    [[nodiscard]] const QString &posterUrl() const { return m_fields->posterUrl; }
    [[nodiscard]] const std::optional<QString> &backdropUrl() const { return m_fields->backdropUrl; }
    [[nodiscard]] const QStringList &genres() const { return m_fields->genres; }
    [[nodiscard]] const QString &type() const { return m_fields->type; }
    [[nodiscard]] const std::optional<QString> &duration() const { return m_fields->duration; }
    [[nodiscard]] const std::optional<QString> &plot() const { return m_fields->plot; }
    [[nodiscard]] const std::optional<QString> &imdbVotes() const { return m_fields->imdbVotes; }
    [[nodiscard]] std::optional<qint64> satisfaction() const { return m_fields->satisfaction; }
    [[nodiscard]] const std::optional<QString> &country() const { return m_fields->country; }

    // The trimmed title, or the trimmed Persian title when the title is blank.
    [[nodiscard]] QString cardTitle() const;
    // cardTitle with " <year>" behind it, unless the year is missing or before 1880, the card title is
    // empty, or it already holds the year's digits.
    [[nodiscard]] QString cardTitleWithYear() const;

    friend bool operator==(const MediaItem &a, const MediaItem &b) { return a.m_fields == b.m_fields; }

private:
    [[nodiscard]] QVariant logoUrlValue() const { return nullableValue(m_fields->logoUrl); }
    [[nodiscard]] QVariant titleFaValue() const { return nullableValue(m_fields->titleFa); }
    [[nodiscard]] QVariant yearValue() const { return nullableValue(m_fields->year); }
    [[nodiscard]] QVariant imdbRatingValue() const { return nullableValue(m_fields->imdbRating); }
    [[nodiscard]] QVariant badgeValue() const { return nullableValue(m_fields->badge); }
    [[nodiscard]] QVariant seasonLabelValue() const { return nullableValue(m_fields->seasonLabel); }
    [[nodiscard]] QVariant partValue() const { return nullableValue(m_fields->part); }
    [[nodiscard]] QVariant backdropUrlValue() const { return nullableValue(m_fields->backdropUrl); }
    [[nodiscard]] QVariant durationValue() const { return nullableValue(m_fields->duration); }
    [[nodiscard]] QVariant plotValue() const { return nullableValue(m_fields->plot); }
    [[nodiscard]] QVariant imdbVotesValue() const { return nullableValue(m_fields->imdbVotes); }
    [[nodiscard]] QVariant satisfactionValue() const { return nullableValue(m_fields->satisfaction); }
    [[nodiscard]] QVariant countryValue() const { return nullableValue(m_fields->country); }

    std::shared_ptr<const Fields> m_fields;
};

} // namespace tessaro
