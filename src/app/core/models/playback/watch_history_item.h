#pragma once

#include <QMetaType>
#include <QString>

namespace tessaro {

// One row of the watch history: a film, or one episode of a series.
class WatchHistoryItem {
    Q_GADGET
    Q_PROPERTY(QString postId READ postId CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString posterUrl READ posterUrl CONSTANT)
    Q_PROPERTY(double progress READ progress CONSTANT)
    Q_PROPERTY(qint64 season READ season CONSTANT)
    Q_PROPERTY(qint64 episode READ episode CONSTANT)
    Q_PROPERTY(QString identity READ identity CONSTANT)

public:
    struct Fields {
        QString postId; // rows without one are never shown
        QString title;
        QString posterUrl;
        double progress = 0; // the watched fraction, as read: not limited to 0 … 1
        qint64 season = 0;   // 0 for a film
        qint64 episode = 0;  // 0 for a film

        friend bool operator==(const Fields &, const Fields &) = default;
    };

    WatchHistoryItem() = default;
    explicit WatchHistoryItem(Fields fields) : m_fields(std::move(fields)) {}

    [[nodiscard]] const Fields &fields() const { return m_fields; }

    [[nodiscard]] const QString &postId() const { return m_fields.postId; }
    [[nodiscard]] const QString &title() const { return m_fields.title; }
    [[nodiscard]] const QString &posterUrl() const { return m_fields.posterUrl; }
    [[nodiscard]] double progress() const { return m_fields.progress; }
    [[nodiscard]] qint64 season() const { return m_fields.season; }
    [[nodiscard]] qint64 episode() const { return m_fields.episode; }

    // "<postId>:<season>:<episode>": rows with the same identity are one row of the history.
    [[nodiscard]] QString identity() const;

    friend bool operator==(const WatchHistoryItem &, const WatchHistoryItem &) = default;

private:
    Fields m_fields;
};

} // namespace tessaro

Q_DECLARE_METATYPE(tessaro::WatchHistoryItem)
