/*
 * Holds one chart row as plain display data, filled once through Fields and then read by accessors
 * in C++ or by constant properties in QML. Apart from the rank, the values are texts, so nothing
 * here parses, rounds or formats them. There are no setters, so a changed row is built as another
 * object and compared with the old one.
 */
#pragma once

#include <QMetaType>
#include <QString>

namespace tessaro {

// One row of the top-250 or box-office chart. The chart pages make title cards of rows themselves.
class TopChartEntry {
    Q_GADGET
    Q_PROPERTY(qint64 rank READ rank CONSTANT)
    Q_PROPERTY(QString postId READ postId CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString posterUrl READ posterUrl CONSTANT)
    Q_PROPERTY(QString rating READ rating CONSTANT)
    Q_PROPERTY(QString votes READ votes CONSTANT)
    Q_PROPERTY(QString release READ release CONSTANT)
    Q_PROPERTY(QString runtime READ runtime CONSTANT)
    Q_PROPERTY(QString extra READ extra CONSTANT)
    Q_PROPERTY(QString itemType READ itemType CONSTANT)

public:
    struct Fields {
        // A default-made row has rank 0 and empty texts; nothing here rejects such a row.
        qint64 rank = 0;
        QString postId;
        QString title;
        QString posterUrl; // resolved
        QString rating;
        QString votes;
        QString release;
        QString runtime;
        QString extra;    // episodes, certificate or genre, whichever the chart gives
        QString itemType; // the kind of title

        friend bool operator==(const Fields &, const Fields &) = default;
    };

    TopChartEntry() = default;
    // Takes Fields by value and moves it on, so a caller that passes a temporary or a moved object
    // copies no strings.
    explicit TopChartEntry(Fields fields) : m_fields(std::move(fields)) {}

    [[nodiscard]] const Fields &fields() const { return m_fields; }

    [[nodiscard]] qint64 rank() const { return m_fields.rank; }
    [[nodiscard]] const QString &postId() const { return m_fields.postId; }
    [[nodiscard]] const QString &title() const { return m_fields.title; }
    [[nodiscard]] const QString &posterUrl() const { return m_fields.posterUrl; }
    [[nodiscard]] const QString &rating() const { return m_fields.rating; }
    [[nodiscard]] const QString &votes() const { return m_fields.votes; }
    [[nodiscard]] const QString &release() const { return m_fields.release; }
    [[nodiscard]] const QString &runtime() const { return m_fields.runtime; }
    [[nodiscard]] const QString &extra() const { return m_fields.extra; }
    [[nodiscard]] const QString &itemType() const { return m_fields.itemType; }

    // Compares all the fields, rank included: a title that goes from rank 3 to rank 4 with nothing
    // else changed counts as a different row.
    friend bool operator==(const TopChartEntry &, const TopChartEntry &) = default;

private:
    Fields m_fields;
};

} // namespace tessaro

Q_DECLARE_METATYPE(tessaro::TopChartEntry)
