#pragma once

#include <QMetaType>
#include <QList>
#include <QString>

namespace tessaro {

// One episode of a season.
class Episode {
    Q_GADGET
    Q_PROPERTY(qint64 number READ number CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)

public:
    Episode() = default;
    Episode(qint64 number, QString title) : m_number(number), m_title(std::move(title)) {}

    // Always above 0.
    [[nodiscard]] qint64 number() const { return m_number; }
    [[nodiscard]] const QString &title() const { return m_title; }

    friend bool operator==(const Episode &, const Episode &) = default;

private:
    qint64 m_number = 0;
    QString m_title;
};

// One season of a series, its episodes each number once, in ascending order.
class Season {
    Q_GADGET
    Q_PROPERTY(qint64 number READ number CONSTANT)
    Q_PROPERTY(QList<Episode> episodes READ episodes CONSTANT)

public:
    Season() = default;
    Season(qint64 number, QList<Episode> episodes) : m_number(number), m_episodes(std::move(episodes)) {}

    // 0 when the service gave no number.
    [[nodiscard]] qint64 number() const { return m_number; }
    [[nodiscard]] const QList<Episode> &episodes() const { return m_episodes; }

    friend bool operator==(const Season &, const Season &) = default;

private:
    qint64 m_number = 0;
    QList<Episode> m_episodes;
};

} // namespace tessaro
